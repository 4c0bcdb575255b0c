// The program's entry on Linux: read the command line, choose the backend,
// then run the program's own Windows entry point and return what it returns.
//   [X] --help, --version, GTK's options and wrong options (commandline.cpp),
//       before any display is needed
//   [X] wWinMain with the program's instance, no previous instance, an empty command
//       line and SW_SHOWDEFAULT
//   [X] no display, or SWATCHERY_PLATFORM set to anything but gtk: a message on
//       stderr (backend.cpp), exit code 1
//   [ ] the command line for wWinMain: the program takes no arguments, so none are passed on
#include "platform/linux/backend.h"
#include "platform/linux/commandline.h"
#include "platform/win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);

int main(int argc, char **argv) {
    int exitCode = 0;
    if (!readCommandLine(&argc, &argv, &exitCode))
        return exitCode;
    if (!openPlatform(&argc, &argv))
        return 1;
    WCHAR commandLine[] = L"";
    int code = wWinMain(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
    closePlatform();
    return code;
}
