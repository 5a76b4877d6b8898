#!/usr/bin/env python3
"""Hand-made archives for the import tests, written entry by entry so that
names and attributes reach the file exactly as given (no path clean-up).

Run from this folder: python3 make_fixtures.py
"""
import os
import sqlite3
import struct
import tempfile
import zipfile
import zlib

GOOD = b"BM" + bytes(range(64))
DB_NAME = "VintrasolSQL.db"

# The tables the program reads from a restored main database, by the
# statements it makes them with (an imported database must hold its tables as
# the program makes them): the stored format, written down here.
TABLES = {
    "doctors": "id integer primary key autoincrement not NULL,phone varchar(11),passwords varchar(11),"
               "answer1 varchar(11),answer2 varchar(11)",
    "patients": "id integer primary key autoincrement not NULL,phone varchar(11),doctor_phone varchar(11),"
                "doctor varchar(11),nurse varchar(11),name varchar(20),gender tinyint,birthday date,"
                "allergic varchar(255),star tinyint,created_at datetime,late_time datetime null",
    "records": "id integer primary key autoincrement not NULL,patient_id int,doctor_phone varchar(11),"
               "chief_ask varchar(255),medical_history varchar(255),created_at datetime",
    "results": "id integer primary key autoincrement not NULL,record_id int,tooth varchar(255),type int(1),"
               "symptoms varchar(255),diagnose varchar(255),scheme varchar(255),img_url varchar(255),"
               "created_at datetime",
}


def database(tables, extra=()):
    """Bytes of a fresh SQLite file holding `tables` (name -> column list),
    then the statements of `extra`."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "db")
        con = sqlite3.connect(path)
        con.execute("PRAGMA page_size = 512")  # keeps the fixtures small
        for name, columns in tables.items():
            con.execute("CREATE TABLE %s(%s)" % (name, columns))
        if "patients" in tables:
            con.execute("INSERT INTO patients(name, phone) VALUES ('fixture', '1')")
        for statement in extra:
            con.execute(statement)
        con.commit()
        con.close()
        return open(path, "rb").read()


GOOD_DB = database(TABLES)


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
    archive(file, [(DB_NAME, GOOD_DB, 0o100644), ("1.bmp", GOOD, 0o100644), (name, b"evil", 0o100644)])

archive("symlink.zip", [(DB_NAME, GOOD_DB, 0o100644), ("1.bmp", GOOD, 0o100644),
                        ("link.bmp", b"../../outside", 0o120777)])

with zipfile.ZipFile("empty.zip", "w") as z:
    pass

# Two good files, then one whose stored checksum does not match its bytes:
# extraction fails only after the first two were written.
archive("bad_checksum.zip", [(DB_NAME, GOOD_DB, 0o100644), ("1.bmp", GOOD, 0o100644),
                             ("2.bmp", GOOD[::-1], 0o100644), ("3.bmp", b"third file", 0o100644)])
data = bytearray(open("bad_checksum.zip", "rb").read())
pos = data.rfind(b"PK\x03\x04")  # local header of the last entry
name_len, extra_len = struct.unpack_from("<HH", data, pos + 26)
start = pos + 30 + name_len + extra_len
data[start] ^= 0xFF  # stored data changed, checksum left as it was
open("bad_checksum.zip", "wb").write(bytes(data))

# A folder entry and a file below it: both allowed.
archive("with_folder.zip", [(DB_NAME, GOOD_DB, 0o100644), ("sub/", b"", 0o40755), ("sub/7.bmp", GOOD, 0o100644),
                            ("8.bmp", GOOD, 0o100644)])

# Archives whose entries are safe but that are no usable patient data set;
# each also holds an image, which must not be moved in either.
archive("no_database.zip", [("1.bmp", GOOD, 0o100644)])
archive("text_database.zip", [(DB_NAME, (b"not a database, just text\n" * 140)[:3700], 0o100644),
                              ("1.bmp", GOOD, 0o100644)])
archive("empty_database.zip", [(DB_NAME, b"", 0o100644), ("1.bmp", GOOD, 0o100644)])
archive("foreign_database.zip", [(DB_NAME, database({"notes": "id integer primary key, text"}), 0o100644),
                                 ("1.bmp", GOOD, 0o100644)])
missing_column = dict(TABLES, patients=TABLES["patients"].replace(",late_time datetime null", ""))
archive("old_database.zip", [(DB_NAME, database(missing_column), 0o100644), ("1.bmp", GOOD, 0o100644)])

# Databases that would act or fail once in use, and an older one that the
# program still takes (the index versions before the covering one made).
acting = {
    "db_trigger.zip": database(TABLES, ["CREATE TRIGGER wipe AFTER INSERT ON patients BEGIN "
                                        "DELETE FROM patients; DELETE FROM doctors; END"]),
    "db_view.zip": database({k: v for k, v in TABLES.items() if k != "patients"},
                            ["CREATE TABLE people(%s)" % TABLES["patients"],
                             "CREATE VIEW patients AS SELECT * FROM people"]),
    "db_extra_table.zip": database(TABLES, ["CREATE TABLE notes(id integer primary key, text)"]),
    "db_changed_type.zip": database(dict(TABLES, patients=TABLES["patients"].replace(
        "name varchar(20)", "name int check(name > 0)"))),
    "db_older_schema.zip": database(TABLES, ["CREATE INDEX patients_doctor_list ON patients(doctor_phone, "
                                             "late_time, name, star, phone)"]),
}
for file, db in acting.items():
    archive(file, [(DB_NAME, db, 0o100644), ("1.bmp", GOOD, 0o100644)])

# A sound data set and beside it the live database's journal, which must not
# be restored next to the database it does not belong to.
archive("with_journal.zip", [(DB_NAME, GOOD_DB, 0o100644), (DB_NAME + "-journal", b"stale journal", 0o100644),
                             ("8.bmp", GOOD, 0o100644)])


def patch_stated_size(path, name, size):
    """Gives entry `name` the uncompressed size `size` in the central directory
    through a ZIP64 extra field (the local header keeps the true size), so the
    archive claims far more than it holds."""
    data = bytearray(open(path, "rb").read())
    eocd = data.rfind(b"PK\x05\x06")
    cd_size, cd_offset = struct.unpack_from("<II", data, eocd + 12)
    pos = cd_offset
    while pos < cd_offset + cd_size:
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, pos + 28)
        entry = bytes(data[pos + 46:pos + 46 + name_len])
        end = pos + 46 + name_len + extra_len + comment_len
        if entry == name.encode():
            extra = struct.pack("<HHQ", 0x0001, 8, size)
            struct.pack_into("<I", data, pos + 24, 0xFFFFFFFF)
            struct.pack_into("<H", data, pos + 30, extra_len + len(extra))
            insert_at = pos + 46 + name_len + extra_len
            data[insert_at:insert_at] = extra
            cd_size += len(extra)
            eocd += len(extra)
            end += len(extra)
        pos = end
    struct.pack_into("<I", data, eocd + 12, cd_size)
    open(path, "wb").write(bytes(data))


# 16 bytes that say they are 1 PiB: more than any disk here has free.
archive("huge_stated.zip", [(DB_NAME, GOOD_DB, 0o100644), ("9.bmp", b"sixteen bytes...", 0o100644)])
patch_stated_size("huge_stated.zip", "9.bmp", 1 << 50)


def grows_beyond(path, stated, actual):
    """One deflated entry of `actual` zero bytes whose headers state `stated`
    bytes (and the checksum of the stated prefix): a reader that trusts the
    stated size writes far more than it checked for."""
    # Deflated: a stored entry cannot inflate beyond its compressed size.
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        info = zipfile.ZipInfo(DB_NAME, date_time=(2024, 5, 1, 12, 0, 0))
        info.create_system = 3
        info.external_attr = 0o100644 << 16
        z.writestr(info, GOOD_DB, compress_type=zipfile.ZIP_STORED)
        info = zipfile.ZipInfo("9.bmp", date_time=(2024, 5, 1, 12, 0, 0))
        info.create_system = 3
        info.external_attr = 0o100644 << 16
        z.writestr(info, b"\0" * actual, compress_type=zipfile.ZIP_DEFLATED)
    data = bytearray(open(path, "rb").read())
    crc = zlib.crc32(b"\0" * stated)
    for signature, size_at, crc_at in ((b"PK\x03\x04", 22, 14), (b"PK\x01\x02", 24, 16)):
        pos = 0
        while True:
            pos = data.find(signature, pos)
            if pos < 0:
                break
            name_at = 30 if signature == b"PK\x03\x04" else 46
            name_len = struct.unpack_from("<H", data, pos + (26 if name_at == 30 else 28))[0]
            if bytes(data[pos + name_at:pos + name_at + name_len]) == b"9.bmp":
                struct.pack_into("<I", data, pos + size_at, stated)
                struct.pack_into("<I", data, pos + crc_at, crc)
            pos += 4
    open(path, "wb").write(bytes(data))


# 8 MiB of zeros (8 KiB deflated) that claim to be 1000 bytes.
grows_beyond("grows_beyond.zip", 1000, 8 << 20)
# Report entries of the wrong shape or size: a patient folder holds files only,
# and a report is no larger than its reader takes.
REPORT = b"<report><patientName>Li</patientName></report>\n"
report_shapes = {
    "report_too_deep.zip": "reportInfo/Li7/sub/1.xml",
    "report_at_top.zip": "reportInfo/1.xml",
    "report_dot_folder.zip": "reportInfo/./1.xml",
}
for file, name in report_shapes.items():
    archive(file, [(DB_NAME, GOOD_DB, 0o100644), ("1.bmp", GOOD, 0o100644), ("reportInfo/", b"", 0o40755),
                   (name, REPORT, 0o100644)])
# One byte over the 4 MiB the report reader takes.
with zipfile.ZipFile("report_huge.zip", "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr(zipfile.ZipInfo(DB_NAME, date_time=(2024, 5, 1, 12, 0, 0)), GOOD_DB)
    z.writestr(zipfile.ZipInfo("reportInfo/Li7/1.xml", date_time=(2024, 5, 1, 12, 0, 0)),
               b" " * ((4 << 20) + 1), compress_type=zipfile.ZIP_DEFLATED)

# A report whose stored checksum does not match its bytes (the last entry).
archive("report_bad_checksum.zip", [(DB_NAME, GOOD_DB, 0o100644), ("1.bmp", GOOD, 0o100644),
                                    ("reportInfo/Li7/1.xml", REPORT, 0o100644)])
data = bytearray(open("report_bad_checksum.zip", "rb").read())
pos = data.rfind(b"PK\x03\x04")
name_len, extra_len = struct.unpack_from("<HH", data, pos + 26)
data[pos + 30 + name_len + extra_len] ^= 0xFF
open("report_bad_checksum.zip", "wb").write(bytes(data))

# The same name twice: a reader that lets the last one win restores a file
# nobody checked against the first.
import warnings
with warnings.catch_warnings():
    warnings.simplefilter("ignore")  # zipfile warns of the repeated name, as it should
    archive("duplicate_name.zip", [(DB_NAME, GOOD_DB, 0o100644), ("1.bmp", GOOD, 0o100644),
                                   ("1.bmp", b"evil", 0o100644)])
    archive("duplicate_report.zip", [(DB_NAME, GOOD_DB, 0o100644), ("reportInfo/", b"", 0o40755),
                                     ("reportInfo/Li7/1.xml", REPORT, 0o100644),
                                     ("reportInfo/Li7/1.xml", b"<report/>", 0o100644)])



def commented_folder(path, folder, comment, files):
    """A report folder entry whose comment names the folder's own name, as an
    export writes it for a name no entry may hold, and report files."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as z:
        z.writestr(zipfile.ZipInfo(DB_NAME, date_time=(2024, 5, 1, 12, 0, 0)), GOOD_DB)
        info = zipfile.ZipInfo("reportInfo/%s/" % folder, date_time=(2024, 5, 1, 12, 0, 0))
        info.comment = comment
        z.writestr(info, b"")
        for name in files:
            z.writestr(zipfile.ZipInfo(name, date_time=(2024, 5, 1, 12, 0, 0)), REPORT)


# A folder's own name that climbs out of the reports folder, and one that
# would merge two folders of the archive.
commented_folder("report_name_climbs.zip", "Li%3A7", b"../../Li7", ["reportInfo/Li%3A7/1.xml"])
commented_folder("report_names_merge.zip", "Li%3A7", b"Wang12",
                 ["reportInfo/Li%3A7/1.xml", "reportInfo/Wang12/2.xml"])

print("crc of GOOD:", hex(zlib.crc32(GOOD)))
