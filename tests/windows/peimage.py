"""Reads the resources of a Windows executable (PE32 or PE32+) straight from
the file, for check_exe.py: the resource tree as {(type, name, language):
bytes}, and the version resource's fixed part and strings."""
import struct

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
RT_MANIFEST = 24
RESOURCE_DIRECTORY = 2
SUBDIRECTORY = 0x80000000
NAMED = 0x80000000
FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD


class PeError(Exception):
    pass


def _sections(data):
    """(resource RVA, [(virtual address, virtual size, raw offset)])."""
    if data[:2] != b"MZ":
        raise PeError("no MZ header")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise PeError("no PE signature")
    section_count, optional_size = struct.unpack_from("<2xH12xH", data, pe + 4)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + {0x10B: 96, 0x20B: 112}.get(magic, -1)
    if directories < optional:
        raise PeError(f"unknown optional header magic {magic:#x}")
    resource_rva = struct.unpack_from("<I", data, directories + 8 * RESOURCE_DIRECTORY)[0]
    table = optional + optional_size
    sections = []
    for i in range(section_count):
        virtual_size, address, raw_size, raw = struct.unpack_from("<IIII", data, table + 40 * i + 8)
        sections.append((address, max(virtual_size, raw_size), raw))
    return resource_rva, sections


def _offset(sections, rva):
    for address, size, raw in sections:
        if address <= rva < address + size:
            return raw + rva - address
    raise PeError(f"RVA {rva:#x} lies in no section")


def _name(data, base, value):
    """An entry's id, or its name for a named entry."""
    if not value & NAMED:
        return value
    at = base + (value & ~NAMED)
    length = struct.unpack_from("<H", data, at)[0]
    return data[at + 2:at + 2 + 2 * length].decode("utf-16-le")


def resources(data):
    """{(type, name, language): bytes} of every resource in the file."""
    resource_rva, sections = _sections(data)
    if not resource_rva:
        return {}
    base = _offset(sections, resource_rva)
    found = {}

    def walk(directory, path):
        named, numbered = struct.unpack_from("<12xHH", data, directory)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", data, directory + 16 + 8 * i)
            key = path + (_name(data, base, name),)
            if target & SUBDIRECTORY:
                walk(base + (target & ~SUBDIRECTORY), key)
            else:
                rva, size = struct.unpack_from("<II", data, base + target)
                at = _offset(sections, rva)
                found[key] = data[at:at + size]

    walk(base, ())
    return found


def _align(offset):
    return (offset + 3) & ~3


def _block(data, at):
    """One node of the version resource: (key, value bytes, text?, children, end)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = _align(key_end + 2)
    value_size = 2 * value_length if value_type == 1 else value_length
    value = data[value_at:value_at + value_size]
    children = []
    child = _align(value_at + value_size)
    while child < end:
        node = _block(data, child)
        children.append(node)
        child = _align(node[4])
    return key, value, value_type == 1, children, end


def version_info(data):
    """(file version, product version, {string name: value}) of a VS_VERSIONINFO
    resource; versions as "a.b.c.d"."""
    key, fixed, _, children, _ = _block(data, 0)
    if key != "VS_VERSION_INFO":
        raise PeError(f"the version resource is keyed {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if signature != FIXED_FILE_INFO_SIGNATURE:
        raise PeError("the version resource has no fixed file information")

    def dotted(ms, ls):
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    strings = {}
    for child_key, _, _, tables, _ in children:
        if child_key != "StringFileInfo":
            continue
        for _, _, _, entries, _ in tables:
            for name, value, text, _, _ in entries:
                if text:
                    strings[name] = value.decode("utf-16-le").rstrip("\0")
    return dotted(file_ms, file_ls), dotted(product_ms, product_ls), strings


def icon_group(resource_tree, group_id):
    """[(size, bit count, icon id)] of an icon group; size 0 in the file means 256."""
    group = next((data for (kind, name, _), data in resource_tree.items()
                  if kind == RT_GROUP_ICON and name == group_id), None)
    if group is None:
        raise PeError(f"no icon group {group_id}")
    reserved, kind, count = struct.unpack_from("<HHH", group)
    if reserved != 0 or kind != 1:
        raise PeError("the icon group's header is not an icon directory's")
    entries = []
    for i in range(count):
        width, height, _, _, _, bits, _, icon = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        if width != height:
            raise PeError(f"icon {icon} is not square")
        entries.append((width or 256, bits, icon))
    return entries


def icon_image_size(image):
    """The pixel size an RT_ICON image holds: from a PNG's header, or a DIB's
    (whose height counts the mask rows too)."""
    if image[:8] == b"\x89PNG\r\n\x1a\n":
        width, height = struct.unpack_from(">II", image, 16)
    else:
        width, double_height = struct.unpack_from("<ii", image, 4)
        height = double_height // 2
    return width if width == height else None
