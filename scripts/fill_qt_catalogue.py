#!/usr/bin/env python3
"""Write the Qt-dialog catalogues of the languages Qt ships none for.

Reads translations/qtbase.tsv (context, source, Vietnamese, Thai) and writes
translations/qtbase_vi.ts and translations/qtbase_th.ts, which the build
compiles next to the program's own catalogues. Run by
scripts/update_translations.sh.
"""

import sys
import xml.etree.ElementTree as ET
from pathlib import Path

TS_DIR = Path(__file__).resolve().parent.parent / "translations"
LANGUAGES = (("vi", 2), ("th", 3))  # language code, column of the table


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


def read_table():
    rows = []
    for number, line in enumerate((TS_DIR / "qtbase.tsv").read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or not all(fields):
            sys.exit(f"qtbase.tsv:{number}: want context, source, Vietnamese and Thai")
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
    rows = read_table()
    for code, column in LANGUAGES:
        write(code, column, rows)
        print(f"qtbase_{code}.ts: {len(rows)} texts")


if __name__ == "__main__":
    main()
