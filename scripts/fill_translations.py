#!/usr/bin/env python3
"""Fill the Linguist files of the other ten languages from one table each.

Run after scripts/update_translations.sh has added new source texts (that
script runs this one too):

    python3 scripts/fill_translations.py            # fill all, list what is missing
    python3 scripts/fill_translations.py Thai       # one language (the .ts suffix)
    python3 scripts/fill_translations.py --strict   # exit 1 when anything is missing

Each table (translations/<language>.tsv) has the format of english.tsv (see
scripts/fill_english.py): "source<TAB>translation" lines, or
"context<TAB>source<TAB>translation", with the same escapes and the same
lookup of a source without its edge blanks and trailing punctuation. The
punctuation that is carried over takes the language's own form. A source
written in English needs a row as well, unless translations/kept.txt lists it
as a text every language shows as written.

Missing texts are printed per table as lines ready to complete and append.
"""

import argparse
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import fill_english as base  # noqa: E402

TS_DIR = base.TS_DIR

ASCII = {"：": ":", "！": "!", "？": "?", "。": ".", "，": ",", "；": ";", "…": "…",
         ":": ":", "!": "!", "?": "?", ".": ".", ",": ",", ";": ";"}
# French sets a no-break space before the high punctuation marks.
FRENCH = dict(ASCII, **{"：": "\u00a0:", "！": "\u00a0!", "？": "\u00a0?", "；": "\u00a0;",
                        ":": "\u00a0:", "!": "\u00a0!", "?": "\u00a0?", ";": "\u00a0;"})
ARABIC_SCRIPT = dict(ASCII, **{"？": "؟", "?": "؟", "，": "،", ",": "،", "；": "؛", ";": "؛"})
JAPANESE = dict(ASCII, **{"：": "：", "！": "！", "？": "？", "。": "。", "，": "、", "!": "！", "?": "？"})
# Thai ends sentences without a full stop; the ASCII dots of a source are
# progress dots ("等待曝光..."), which must stay so the text animates.
THAI = dict(ASCII, **{"。": ""})

SENTENCE_START = re.compile(r"(?:^|(?<=[.:;])\s|\n)\s*(?=\S)")
LETTER = re.compile(r"[^\W\d_]")


def spanish_openings(text):
    """Opens every exclamation and question with its inverted mark at the
    start of its sentence, unless the sentence already has one. A mark after
    no letter closes a sentence opened in another text ("]?")."""
    out, start = [], 0
    for match in re.finditer(r"[!?]+", text):
        sentence = text[start:match.start()]
        opening = "¡" if match.group(0)[0] == "!" else "¿"
        if opening not in sentence and LETTER.search(sentence):
            starts = [m.end() for m in SENTENCE_START.finditer(sentence)]
            at = starts[-1] if starts else 0
            sentence = sentence[:at] + opening + sentence[at:]
        out.append(sentence + match.group(0))
        start = match.end()
    out.append(text[start:])
    return "".join(out)


# .ts suffix -> (table, punctuation, may hold Han characters[, last step])
LANGUAGES = {
    "Spain": ("spanish.tsv", ASCII, False, spanish_openings),
    "French": ("french.tsv", FRENCH, False),
    "Arabic": ("arabic.tsv", ARABIC_SCRIPT, False),
    "Portuguese": ("portuguese.tsv", ASCII, False),
    "Persian": ("persian.tsv", ARABIC_SCRIPT, False),
    "Russian": ("russian.tsv", ASCII, False),
    "Vietnamese": ("vietnamese.tsv", ASCII, False),
    "Thai": ("thai.tsv", THAI, False),
    "Turkish": ("turkish.tsv", ASCII, False),
    "Japanese": ("japanese.tsv", JAPANESE, True),
}


def check(source, text, han_allowed):
    problems = []
    if sorted(base.PLACEHOLDER.findall(source)) != sorted(base.PLACEHOLDER.findall(text)):
        problems.append("placeholders differ")
    if not han_allowed and base.HAN.search(text) and text != source:
        problems.append("still holds Chinese")
    for name, pattern in (("leading", r"^\s*"), ("trailing", r"\s*$")):
        if re.search(pattern, source).group(0) != re.search(pattern, text).group(0):
            problems.append(f"{name} white space differs")
    if source.count(",") >= 2 and source.count(",") != text.count(","):
        problems.append("comma count differs (lists split at ',')")
    return problems


def fill(suffix):
    table, punctuation, han_allowed, *rest = LANGUAGES[suffix]
    finish = rest[0] if rest else (lambda text: text)
    table_path = TS_DIR / table
    common, per_context, problems = ({}, {}, [])
    if table_path.exists():
        common, per_context, problems = base.load_dictionary(table_path)
    kept, kept_here = base.load_kept()
    keep = kept | kept_here.get(suffix, set())
    translator = base.Translator(common, per_context, punctuation, keep=keep.__contains__)
    ts = TS_DIR / f"Language_{suffix}.ts"
    root = ET.parse(ts).getroot()
    filled, missing = 0, []
    for context, _message, source, translation in base.messages(root):
        if len(source):
            problems.append(f"{context}: a source with control characters is left alone")
            continue
        text = source.text or ""
        found = translator.english(context, text)
        if found is None:
            missing.append((context, text))
            translation.text = ""
            translation.set("type", "unfinished")
            continue
        found = finish(found)
        for problem in check(text, found, han_allowed):
            problems.append(f"{context}\t{base.escape(text)}\t{base.escape(found)}: {problem}")
        base.set_translation(translation, found)
        filled += 1
    base.write_ts(root, ts)
    return table, filled, missing, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("languages", nargs="*", help="suffixes of the .ts files (default: all ten)")
    parser.add_argument("--strict", action="store_true",
                        help="exit with 1 when a text is missing or a problem was found")
    args = parser.parse_args()
    unknown = [x for x in args.languages if x not in LANGUAGES]
    if unknown:
        parser.error(f"unknown language(s): {', '.join(unknown)}; known: {', '.join(LANGUAGES)}")

    bad = False
    for suffix in args.languages or LANGUAGES:
        table, filled, missing, problems = fill(suffix)
        print(f"Language_{suffix}.ts: {filled} filled, {len(missing)} missing ({table})")
        for problem in problems:
            print("  problem: " + problem)
        if missing:
            keys = sorted({base.dictionary_key(text) for _, text in missing})
            print(f"  complete these lines and append them to translations/{table}:")
            for key in keys:
                print(f"{base.escape(key)}\t")
        bad = bad or bool(missing or problems)
    return 1 if args.strict and bad else 0


if __name__ == "__main__":
    sys.exit(main())
