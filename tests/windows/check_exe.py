#!/usr/bin/env python3
"""A Windows build's swatchery.exe is one file a user can run anywhere: a GUI
program (no console window) for the right machine, importing only DLLs that
every Windows installation has, so no mingw-w64 runtime DLL
(libstdc++-6.dll, libgcc_s_*.dll, libwinpthread-1.dll) must sit beside it.
It registers the link control's class itself (InitCommonControlsEx from
comctl32), and carries what Explorer and installers read, checked from the
file's own resource section: the version details, the manifest (common
controls 6, Windows 7 to 11, no elevation) and an icon for every size
Windows draws it at.

Usage: check_exe.py OBJDUMP EXE FORMAT VERSION LICENSE, FORMAT being
pei-x86-64 or pei-i386, VERSION the project's version (1.0) and LICENSE the
licence file whose copyright line the version details repeat. Exits with 77
(skipped) when EXE has not been built: ./test builds both Windows presets
before it runs the tests."""
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
import peimage  # noqa: E402

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "gdiplus.dll", "shell32.dll", "comctl32.dll",
               "msvcrt.dll", "advapi32.dll", "ole32.dll", "oleaut32.dll", "oleacc.dll"}
SKIPPED = 77
ICON_GROUP = 107
ICON_SIZES = {16, 20, 24, 32, 40, 48, 64, 128, 256}
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check_headers(objdump, exe, wanted_format):
    """The import table as {dll: [functions]}, after the format and subsystem checks."""
    headers = subprocess.run([objdump, "-f", "-p", exe], check=True, capture_output=True, text=True).stdout
    if f"file format {wanted_format}" not in headers:
        fail(f"{exe} is not {wanted_format}")
    if not any(line.split()[:2] == ["Subsystem", "00000002"] for line in headers.splitlines()):
        fail(f"{exe} is not a Windows GUI program")
    imports, current = {}, None
    for line in headers.splitlines():
        if "DLL Name:" in line:
            current = line.split(":", 1)[1].strip()
            imports[current] = []
        elif current and line.startswith("\t") and len(line.split()) >= 3 and line.split()[0] != "vma:":
            imports[current].append(line.split()[-1])
        elif not line.strip():
            current = None
    return imports


def check_imports(exe, imports):
    if not imports:
        fail(f"{exe} imports nothing: the import table was not read")
    foreign = [name for name in imports if name.lower() not in SYSTEM_DLLS]
    if foreign:
        fail(f"{exe} needs DLLs that are not part of Windows: {', '.join(foreign)}")
    comctl = next((functions for name, functions in imports.items() if name.lower() == "comctl32.dll"), None)
    if comctl is None or "InitCommonControlsEx" not in comctl:
        fail(f"{exe} does not import InitCommonControlsEx from comctl32 (from it: {comctl})")


def one(tree, kind, name):
    found = [data for (each_kind, each_name, _), data in tree.items() if each_kind == kind and each_name == name]
    if len(found) != 1:
        fail(f"{len(found)} resources of type {kind} and name {name}, expected one")
    return found[0]


def check_version(tree, project_version, license_path):
    file_version, product_version, strings = peimage.version_info(one(tree, peimage.RT_VERSION, 1))
    parts = project_version.split(".")
    wanted = ".".join(parts + ["0"] * (4 - len(parts)))
    with open(license_path, encoding="utf-8") as license_file:
        copyright_line = next(line.strip() for line in license_file if line.startswith("Copyright"))
    expected = {"FileVersion": wanted, "ProductVersion": wanted, "ProductName": "Swatchery",
                "OriginalFilename": "swatchery.exe", "LegalCopyright": copyright_line}
    if (file_version, product_version) != (wanted, wanted):
        fail(f"the fixed version is {file_version} / {product_version}, expected {wanted}")
    for name, value in expected.items():
        if strings.get(name) != value:
            fail(f"the version's {name} is {strings.get(name)!r}, expected {value!r}")
    if not strings.get("FileDescription"):
        fail("the version details have no FileDescription")
    return wanted


def check_manifest(tree):
    root = ElementTree.fromstring(one(tree, peimage.RT_MANIFEST, 1))
    levels = [(element.get("level"), element.get("uiAccess"))
              for element in root.iter(ASM_V3 + "requestedExecutionLevel")]
    if levels != [("asInvoker", "false")]:
        fail(f"the manifest asks for the execution levels {levels}, expected asInvoker only")
    systems = {element.get("Id") for element in root.iter(COMPATIBILITY + "supportedOS")}
    if systems != set(SUPPORTED_OS):
        names = sorted(SUPPORTED_OS.get(system, system) for system in systems)
        fail(f"the manifest supports {names}, expected {sorted(SUPPORTED_OS.values())}")
    controls = [element.attrib for element in root.iter(ASM_V1 + "assemblyIdentity")
                if element.get("name") == "Microsoft.Windows.Common-Controls"]
    wanted = {"type": "win32", "version": "6.0.0.0", "publicKeyToken": "6595b64144ccf1df"}
    if len(controls) != 1 or any(controls[0].get(key) != value for key, value in wanted.items()):
        fail(f"the manifest's common controls dependency is {controls}, expected {wanted}")


def check_icons(tree):
    entries = peimage.icon_group(tree, ICON_GROUP)
    sizes = sorted(size for size, _, _ in entries)
    if sizes != sorted(ICON_SIZES):
        fail(f"icon group {ICON_GROUP} holds the sizes {sizes}, expected {sorted(ICON_SIZES)}")
    for size, bits, icon in entries:
        if bits != 32:
            fail(f"the {size} px icon has {bits} bits per pixel, not 32 (with alpha)")
        if peimage.icon_image_size(one(tree, peimage.RT_ICON, icon)) != size:
            fail(f"icon {icon} of the group's {size} px entry holds an image of another size")
    return sizes


def main():
    objdump, exe, wanted_format, project_version, license_path = sys.argv[1:6]
    if not os.path.exists(exe):
        print(f"{exe} is not built: cmake --preset PRESET && cmake --build --preset PRESET")
        sys.exit(SKIPPED)
    imports = check_headers(objdump, exe, wanted_format)
    check_imports(exe, imports)
    with open(exe, "rb") as image:
        data = image.read()
    try:
        tree = peimage.resources(data)
        version = check_version(tree, project_version, license_path)
        check_manifest(tree)
        sizes = check_icons(tree)
    except (peimage.PeError, ValueError, IndexError, KeyError) as error:
        fail(f"{exe}: {error}")
    print(f"{exe}: {wanted_format}, GUI, imports {', '.join(imports)}; version {version}, "
          f"icons of {', '.join(map(str, sizes))} px")


if __name__ == "__main__":
    main()
