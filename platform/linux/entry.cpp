// The program's entry on Linux: choose the backend, then run the program's
// own Windows entry point and return what it returns.
//   [X] wWinMain with the program's instance, no previous instance, an empty command
//       line and SW_SHOWDEFAULT
//   [X] no display (and no SWATCHERY_PLATFORM=offscreen): a line on stderr, exit code 1
//   [ ] the command line: the program takes no arguments, so none are passed on
#include "platform/linux/backend.h"
#include "platform/win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);

int main(int argc, char **argv) {
    if (!openPlatform(&argc, &argv))
        return 1;
    WCHAR commandLine[] = L"";
    int code = wWinMain(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
    closePlatform();
    return code;
}
