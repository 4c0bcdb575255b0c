#!/usr/bin/env python3
"""A Windows build's swatchery.exe is one file a user can run anywhere: a GUI
program (no console window) for the right machine, importing only DLLs that
every Windows installation has, so no mingw-w64 runtime DLL
(libstdc++-6.dll, libgcc_s_*.dll, libwinpthread-1.dll) must sit beside it.

Usage: check_exe.py OBJDUMP EXE FORMAT, FORMAT being pei-x86-64 or pei-i386.
Exits with 77 (skipped) when EXE has not been built: ./test builds both
Windows presets before it runs the tests."""
import os
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "gdiplus.dll", "shell32.dll", "comctl32.dll",
               "msvcrt.dll", "advapi32.dll", "ole32.dll", "oleaut32.dll", "oleacc.dll"}
SKIPPED = 77


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def main():
    objdump, exe, wanted_format = sys.argv[1:4]
    if not os.path.exists(exe):
        print(f"{exe} is not built: cmake --preset PRESET && cmake --build --preset PRESET")
        sys.exit(SKIPPED)
    headers = subprocess.run([objdump, "-f", "-p", exe], check=True, capture_output=True, text=True).stdout
    if f"file format {wanted_format}" not in headers:
        fail(f"{exe} is not {wanted_format}")
    if not any(line.split()[:2] == ["Subsystem", "00000002"] for line in headers.splitlines()):
        fail(f"{exe} is not a Windows GUI program")
    imports = [line.split(":", 1)[1].strip() for line in headers.splitlines() if "DLL Name:" in line]
    if not imports:
        fail(f"{exe} imports nothing: the import table was not read")
    foreign = [name for name in imports if name.lower() not in SYSTEM_DLLS]
    if foreign:
        fail(f"{exe} needs DLLs that are not part of Windows: {', '.join(foreign)}")
    print(f"{exe}: {wanted_format}, GUI, imports {', '.join(imports)}")


if __name__ == "__main__":
    main()
