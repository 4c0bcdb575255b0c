#!/usr/bin/env python3
"""Installing the program: `cmake --install` into a scratch DESTDIR gives
exactly the expected files under /usr/local, the desktop entry and the
AppStream metainfo validate and name each other, the program and the icon
theme, the icons are PNGs of their folders' sizes and an SVG for the
scalable one; the build folder's uninstall.cmake removes those files again
and the folders the install made, but not a folder that was there before,
nor another program's file in it (installed twice, too); the .deb that CPack
builds holds the same files under /usr with the font among its dependencies,
draws no error and no warning from lintian, and, from a hardened build, has
a program that readelf shows hardened: a position-independent executable,
read-only relocations bound at start (GNU_RELRO, BIND_NOW), fortified C
library calls and the stack protector.

Usage: install_test.py BUILD_DIR CASE [hardened], CASE being tree or deb."""
import configparser
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
APP_ID = "swatchery"
METAINFO = "io.github.swatchery.Swatchery.metainfo.xml"
EXPECTED = sorted(
    ["bin/swatchery",
     f"share/applications/{APP_ID}.desktop",
     f"share/metainfo/{METAINFO}",
     "share/man/man1/swatchery.1.gz",
     "share/doc/swatchery/changelog.gz",
     "share/doc/swatchery/copyright"] +
    [f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES] +
    [f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"])
# Another program's file, in a folder the install finds already there.
FOREIGN = "usr/local/share/applications/other.desktop"


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def run(*args, **options):
    result = subprocess.run(args, capture_output=True, text=True, **options)
    if result.returncode != 0:
        fail(f"{' '.join(args)} exited with {result.returncode}:\n{result.stdout}{result.stderr}")
    return result.stdout


def files_under(root):
    found = []
    for folder, _, names in os.walk(root):
        found += [os.path.relpath(os.path.join(folder, name), root) for name in names]
    return sorted(found)


def folders_under(root):
    return sorted(os.path.relpath(folder, root) for folder, _, _ in os.walk(root) if folder != root)


def expect_files(found, prefix, where):
    wanted = [f"{prefix}/{path}" for path in EXPECTED]
    if found != wanted:
        missing = sorted(set(wanted) - set(found))
        extra = sorted(set(found) - set(wanted))
        fail(f"{where}: missing {missing}, unexpected {extra}")


def png_size(path):
    with open(path, "rb") as picture:
        header = picture.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        fail(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def check_icons(prefix):
    for size in ICON_SIZES:
        path = f"{prefix}/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"
        if png_size(path) != (size, size):
            fail(f"{path} is {png_size(path)}, not {size} x {size}")
    scalable = ElementTree.parse(f"{prefix}/share/icons/hicolor/scalable/apps/{APP_ID}.svg").getroot()
    if scalable.tag != "{http://www.w3.org/2000/svg}svg" or scalable.get("viewBox") != "0 0 256 256":
        fail(f"the scalable icon is a {scalable.tag} with the view box {scalable.get('viewBox')}")


def check_desktop_entry(prefix):
    path = f"{prefix}/share/applications/{APP_ID}.desktop"
    run("desktop-file-validate", path)
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    keys = entry["Desktop Entry"]
    if not os.access(f"{prefix}/bin/{keys['Exec'].split()[0]}", os.X_OK):
        fail(f"Exec={keys['Exec']} names no installed program")
    # The desktop finds the window's entry by its WM_CLASS or Wayland app id.
    if keys["Icon"] != APP_ID or keys["StartupWMClass"] != APP_ID:
        fail(f"Icon={keys['Icon']}, StartupWMClass={keys['StartupWMClass']}: not the application id")
    if keys.get("Name[zh_CN]") != "绚格工具" or "Comment[zh_CN]" not in keys:
        fail("the Chinese name or comment is missing")


def check_metainfo(prefix):
    path = f"{prefix}/share/metainfo/{METAINFO}"
    run("appstreamcli", "validate", "--no-net", path)
    component = ElementTree.parse(path).getroot()
    launchable = component.find("launchable[@type='desktop-id']")
    if launchable is None or launchable.text != f"{APP_ID}.desktop":
        fail("the metainfo does not launch the installed desktop entry")
    if component.find("releases/release[@version='1.0']") is None:
        fail("the metainfo names no release 1.0")


def case_tree(build, scratch):
    os.makedirs(os.path.dirname(f"{scratch}/{FOREIGN}"))
    open(f"{scratch}/{FOREIGN}", "w").close()
    env = dict(os.environ, DESTDIR=scratch)
    # Installing again over the first install: the second finds every folder there.
    for _ in range(2):
        run("cmake", "--install", build, "--prefix", "/usr/local", env=env)
    expect_files([path for path in files_under(scratch) if path != FOREIGN], "usr/local", "cmake --install")
    prefix = f"{scratch}/usr/local"
    check_icons(prefix)
    check_desktop_entry(prefix)
    check_metainfo(prefix)
    run("cmake", "-P", f"{build}/uninstall.cmake", env=env)
    left = (files_under(scratch), folders_under(scratch))
    if left != ([FOREIGN], ["usr", "usr/local", "usr/local/share", "usr/local/share/applications"]):
        fail(f"after uninstalling, the files {left[0]} and the folders {left[1]} are left")


def case_deb(build, scratch, hardened):
    run("cpack", "-G", "DEB", "--config", f"{build}/CPackConfig.cmake", "-B", scratch)
    packages = [name for name in os.listdir(scratch) if name.endswith(".deb")]
    if len(packages) != 1:
        fail(f"cpack made {packages}")
    package = f"{scratch}/{packages[0]}"
    listed = [line.split()[-1] for line in run("dpkg-deb", "--contents", package).splitlines()
              if not line.startswith("d")]
    expect_files(sorted(path.removeprefix("./") for path in listed), "usr", "dpkg-deb --contents")
    depends = run("dpkg-deb", "--field", package, "Depends")
    for needed in ("fonts-wqy-microhei", "libgtk-3-0", "libc6"):
        if needed not in depends:
            fail(f"the package does not depend on {needed}: {depends.strip()}")
    check_lintian(package)
    if hardened:
        run("dpkg-deb", "--extract", package, f"{scratch}/root")
        check_hardening(f"{scratch}/root/usr/bin/swatchery")


def check_lintian(package):
    # Info and pedantic tags are advice; errors and warnings are what the
    # Debian archive's checks stop a package for.
    result = subprocess.run(["lintian", "--fail-on", "error,warning", "--tag-display-limit", "0", package],
                            capture_output=True, text=True)
    tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
    if result.returncode != 0 or tags:
        fail(f"lintian exited with {result.returncode}:\n{result.stdout}{result.stderr}")


def check_hardening(program):
    dynamic = run("readelf", "--dynamic", program)
    segments = run("readelf", "--program-headers", "--wide", program)
    imported = set(re.findall(r" UND (\w+)@", run("readelf", "--dyn-syms", "--wide", program)))
    flags = " ".join(line for line in dynamic.splitlines() if "(FLAGS" in line)
    found = {
        "a position-independent executable (PIE)": "PIE" in flags,
        "BIND_NOW": "BIND_NOW" in flags,
        "GNU_RELRO": "GNU_RELRO" in segments,
        "fortified calls (__*_chk)": any(name.endswith("_chk") and name != "__stack_chk_fail" for name in imported),
        "the stack protector (__stack_chk_fail)": "__stack_chk_fail" in imported,
    }
    missing = [what for what, present in found.items() if not present]
    if missing:
        fail(f"{program} lacks {', '.join(missing)}")


def main():
    build, case = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="swatchery-install-") as scratch:
        if case == "tree":
            case_tree(os.path.abspath(build), scratch)
        else:
            case_deb(os.path.abspath(build), scratch, "hardened" in sys.argv[3:])


if __name__ == "__main__":
    main()
