#!/usr/bin/env python3
"""Hand-made archives for the import tests, written entry by entry so that
names and attributes reach the file exactly as given (no path clean-up).

Run from this folder: python3 make_fixtures.py
"""
import struct
import zipfile
import zlib

GOOD = b"BM" + bytes(range(64))


def archive(path, entries):
    """entries: (name, data, unix_mode or None)"""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as z:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, date_time=(2024, 5, 1, 12, 0, 0))
            info.create_system = 3  # Unix, so the mode bits count
            if mode is not None:
                info.external_attr = mode << 16
            z.writestr(info, data)


# Each refused archive starts with a harmless file, so a reader that writes
# before it has checked every name would leave it behind.
refused = {
    "parent_slash.zip": "../evil.bmp",
    "nested_parent.zip": "sub/../../evil.bmp",
    "absolute.zip": "/tmp/evil.bmp",
    "backslash_parent.zip": "..\\evil.bmp",
    "backslash_absolute.zip": "\\evil.bmp",
    "drive_part.zip": "C:\\evil.bmp",
    "drive_relative.zip": "C:evil.bmp",
}
for file, name in refused.items():
    archive(file, [("1.bmp", GOOD, 0o100644), (name, b"evil", 0o100644)])

archive("symlink.zip", [("1.bmp", GOOD, 0o100644), ("link.bmp", b"../../outside", 0o120777)])

with zipfile.ZipFile("empty.zip", "w") as z:
    pass

# Two good files, then one whose stored checksum does not match its bytes:
# extraction fails only after the first two were written.
archive("bad_checksum.zip", [("1.bmp", GOOD, 0o100644), ("2.bmp", GOOD[::-1], 0o100644),
                             ("3.bmp", b"third file", 0o100644)])
data = bytearray(open("bad_checksum.zip", "rb").read())
pos = data.rfind(b"PK\x03\x04")  # local header of the last entry
name_len, extra_len = struct.unpack_from("<HH", data, pos + 26)
start = pos + 30 + name_len + extra_len
data[start] ^= 0xFF  # stored data changed, checksum left as it was
open("bad_checksum.zip", "wb").write(bytes(data))

# A folder entry and a file below it: both allowed.
archive("with_folder.zip", [("sub/", b"", 0o40755), ("sub/7.bmp", GOOD, 0o100644), ("8.bmp", GOOD, 0o100644)])
print("crc of GOOD:", hex(zlib.crc32(GOOD)))
