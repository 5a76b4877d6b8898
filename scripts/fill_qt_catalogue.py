#!/usr/bin/env python3
"""Write the program's own catalogues of Qt's dialog texts.

Reads translations/qtbase.tsv (context, source, Vietnamese, Thai: the
languages Qt ships no catalogue for) and translations/qtbase_rtl.tsv (context,
source, Arabic, Persian: mended texts of Qt's catalogues) and writes
translations/qtbase_<code>.ts for each language, which the build compiles next
to the program's own catalogues. Run by scripts/update_translations.sh.
"""

import sys
import xml.etree.ElementTree as ET
from pathlib import Path

TS_DIR = Path(__file__).resolve().parent.parent / "translations"
# table, its two languages' names, and code and column of each
TABLES = (
    ("qtbase.tsv", "Vietnamese and Thai", (("vi", 2), ("th", 3))),
    ("qtbase_rtl.tsv", "Arabic and Persian", (("ar", 2), ("fa", 3))),
)


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def read_table(name, languages):
    rows = []
    for number, line in enumerate((TS_DIR / name).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or not all(fields):
            sys.exit(f"{name}:{number}: want context, source, {languages}")
        rows.append([unescape(f) for f in fields])
    return rows


def write(code, column, rows):
    root = ET.Element("TS", version="2.1", language=code)
    contexts = {}
    for row in rows:
        context = contexts.get(row[0])
        if context is None:
            context = contexts[row[0]] = ET.SubElement(root, "context")
            ET.SubElement(context, "name").text = row[0]
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = row[1]
        ET.SubElement(message, "translation").text = row[column]
    ET.indent(root)
    body = ET.tostring(root, encoding="unicode")
    (TS_DIR / f"qtbase_{code}.ts").write_text(
        '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")


def main():
    for name, languages, columns in TABLES:
        rows = read_table(name, languages)
        for code, column in columns:
            write(code, column, rows)
            print(f"qtbase_{code}.ts: {len(rows)} texts")


if __name__ == "__main__":
    main()
