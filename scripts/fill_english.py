#!/usr/bin/env python3
"""Fill the English and Chinese Linguist files from translations/english.tsv.

Run after scripts/update_translations.sh (which adds new source texts):

    python3 scripts/fill_english.py            # fill, list texts with no English
    python3 scripts/fill_english.py --strict   # same, exit 1 when any is missing

english.tsv, one entry a line (UTF-8; '#' starts a comment line):

    source<TAB>english                  used in every context
    context<TAB>source<TAB>english      only in that context; wins over the above

Escapes in both columns: \\n newline, \\t tab, \\\\ backslash, \\s space (for a
space at the end of a line, which editors tend to strip).

A source text with no entry of its own is looked up once more without its
leading/trailing white space and trailing punctuation, and without spaces set
between Chinese characters for alignment ("姓    名：" finds "姓名"); the
stripped parts come back around the English, full-width punctuation turned
into its ASCII form. Texts without Chinese characters keep themselves.

Language_CH.ts gets every Chinese source text as its own translation; the
sources written in English take their Chinese from translations/chinese.tsv
(same format), or stay as written when translations/kept.txt lists them.
Missing texts are printed as ready-to-complete dictionary lines.
"""

import argparse
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TS_DIR = ROOT / "translations"
DICTIONARY = TS_DIR / "english.tsv"
CHINESE = TS_DIR / "chinese.tsv"
KEPT = TS_DIR / "kept.txt"

CJK = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]")
HAN = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")
PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")
# Trailing punctuation kept around the translated core, full-width mapped to ASCII.
PUNCT_MAP = {"：": ":", "！": "!", "？": "?", "。": ".", "，": ",", "；": ";",
             "…": "…", ":": ":", "!": "!", "?": "?", ".": ".", ",": ",", ";": ";"}
TRAIL = re.compile(r"[\s" + re.escape("".join(PUNCT_MAP)) + r"]+$")
LEAD = re.compile(r"^\s+")
SPACE_BETWEEN_HAN = re.compile(r"(?<=[\u3400-\u9fff])\s+(?=[\u3400-\u9fff])")
SKIPPED_TYPES = {"obsolete", "vanished"}


def unescape(field):
    out, i = [], 0
    while i < len(field):
        c = field[i]
        if c == "\\" and i + 1 < len(field):
            nxt = field[i + 1]
            out.append({"n": "\n", "t": "\t", "s": " ", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def load_dictionary(path):
    """Returns (global, per_context, problems)."""
    common, per_context, problems = {}, {}, []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip("\r")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) == 2:
            table, key = common, unescape(fields[0])
        elif len(fields) == 3:
            table, key = per_context, (fields[0], unescape(fields[1]))
        else:
            problems.append(f"{path.name}:{number}: expected 2 or 3 tab-separated fields")
            continue
        english = unescape(fields[-1])
        if not english:
            problems.append(f"{path.name}:{number}: empty English")
            continue
        if key in table and table[key] != english:
            problems.append(f"{path.name}:{number}: {escape(str(key))} defined twice differently")
        table[key] = english
    return common, per_context, problems


def load_kept(path=KEPT):
    """Texts every language shows as written: (for all, {ts suffix: set})."""
    common, per_language = set(), {}
    for raw in path.read_text(encoding="utf-8").splitlines():
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        fields = raw.split("\t")
        if len(fields) == 1:
            common.add(unescape(fields[0]))
        else:
            per_language.setdefault(fields[0], set()).add(unescape(fields[1]))
    return common, per_language


class Translator:
    """keep: whether a source without Chinese characters and without a row of
    its own stays as written (English keeps all of them: it is their language)."""

    def __init__(self, common, per_context, punctuation=None, keep=None):
        self.common = common
        self.per_context = per_context
        self.punctuation = PUNCT_MAP if punctuation is None else punctuation
        self.keep = (lambda _text: True) if keep is None else keep

    def _direct(self, context, text):
        if (context, text) in self.per_context:
            return self.per_context[(context, text)]
        return self.common.get(text)

    def english(self, context, source):
        found = self._direct(context, source)
        if found is not None:
            return found
        if not CJK.search(source) and self.keep(source):
            return source
        lead, core, trail = split(source)
        if not core:
            return None
        for candidate in (core, SPACE_BETWEEN_HAN.sub("", core)):
            found = self._direct(context, candidate)
            if found is not None:
                return self._with_trail(lead + found, trail)
        return None

    def _with_trail(self, text, trail):
        """Appends the stripped trail, each mark in this language's form."""
        for c in trail:
            mark = c if c.isspace() else self.punctuation.get(c, c)
            # A blank already before the mark replaces a leading no-break space.
            if mark.startswith("\u00a0") and text[-1:].isspace():
                mark = mark[1:]
            text += mark
        return text


def split(source):
    """(leading blanks, core, trailing blanks and punctuation) of a source text."""
    lead = LEAD.search(source)
    lead = lead.group(0) if lead else ""
    rest = source[len(lead):]
    trail = TRAIL.search(rest)
    trail = trail.group(0) if trail else ""
    return lead, rest[: len(rest) - len(trail)], trail


def dictionary_key(source):
    """The shortest dictionary source that serves this text."""
    _, core, _ = split(source)
    return SPACE_BETWEEN_HAN.sub("", core) if core else source


def check(source, english):
    """Problems that would show as broken texts at run time."""
    problems = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(english)):
        problems.append("placeholders differ")
    if HAN.search(english) and english != source:
        problems.append("English still holds Chinese")
    for name, pattern in (("leading", r"^\s*"), ("trailing", r"\s*$")):
        if re.search(pattern, source).group(0) != re.search(pattern, english).group(0):
            problems.append(f"{name} white space differs")
    if source.count(",") >= 2 and source.count(",") != english.count(","):
        problems.append("comma count differs (lists split at ',')")
    return problems


def messages(root):
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in SKIPPED_TYPES:
                continue
            source = message.find("source")
            if source is None:
                continue
            yield name, message, source, translation


def set_translation(translation, text):
    forms = translation.findall("numerusform")
    if forms:
        for form in forms:
            form.text = text
    else:
        translation.text = text
    translation.attrib.pop("type", None)


# Written the way lupdate writes, so its next run does not reformat the files.
def _protect(text):
    out = []
    for c in text:
        if c == "&":
            out.append("&amp;")
        elif c == "<":
            out.append("&lt;")
        elif c == ">":
            out.append("&gt;")
        elif c == '"':
            out.append("&quot;")
        elif c == "'":
            out.append("&apos;")
        elif ord(c) < 0x20 and c not in "\n\r\t":
            out.append(f'<byte value="x{ord(c):x}"/>')
        else:
            out.append(c)
    return "".join(out)


def _write_element(element, depth, out):
    pad = "    " * depth if depth > 0 else ""
    attrs = "".join(f' {k}="{_protect(v)}"' for k, v in element.attrib.items())
    children = list(element)
    if element.tag in ("location",) and not children and not element.text:
        out.append(f"{pad}<{element.tag}{attrs}/>\n")
    elif element.tag == "translation" and children:
        out.append(f"{pad}<translation{attrs}>")
        for form in children:
            out.append(f"\n{pad}    <numerusform>{_protect(form.text or '')}</numerusform>")
        out.append(f"\n{pad}</translation>\n")
    elif children:
        out.append(f"{pad}<{element.tag}{attrs}>\n")
        for child in children:
            _write_element(child, depth + 1, out)
        out.append(f"{pad}</{element.tag}>\n")
    else:
        out.append(f"{pad}<{element.tag}{attrs}>{_protect(element.text or '')}</{element.tag}>\n")


def write_ts(root, path):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n', "<!DOCTYPE TS>\n"]
    attrs = "".join(f' {k}="{_protect(v)}"' for k, v in root.attrib.items())
    out.append(f"<TS{attrs}>\n")
    for child in root:
        _write_element(child, 0, out)
    out.append("</TS>\n")
    path.write_text("".join(out), encoding="utf-8")


def fill_english(path, translator):
    root = ET.parse(path).getroot()
    filled, missing, problems = 0, [], []
    for context, message, source, translation in messages(root):
        if len(source):
            problems.append(f"{context}: a source with control characters is left alone")
            continue
        text = source.text or ""
        english = translator.english(context, text)
        if english is None:
            missing.append((context, text))
            continue
        for problem in check(text, english):
            problems.append(f"{context}\t{escape(text)}\t{escape(english)}: {problem}")
        set_translation(translation, english)
        filled += 1
    write_ts(root, path)
    return filled, missing, problems


# Chinese marks for the punctuation carried over from an English source.
CHINESE_PUNCT = dict(PUNCT_MAP, **{":": "：", "!": "！", "?": "？", ",": "，", ";": "；"})


def fill_chinese(path):
    """Chinese sources are their own translation; English ones come from
    chinese.tsv or the kept list."""
    common, per_context, problems = load_dictionary(CHINESE)
    kept, _ = load_kept()
    translator = Translator(common, per_context, CHINESE_PUNCT, keep=kept.__contains__)
    root = ET.parse(path).getroot()
    count, missing = 0, []
    for context, _, source, translation in messages(root):
        if len(source):
            continue
        text = source.text or ""
        found = text if HAN.search(text) else translator.english(context, text)
        if found is None:
            missing.append((context, text))
            translation.text = ""
            translation.set("type", "unfinished")
            continue
        set_translation(translation, found)
        count += 1
    write_ts(root, path)
    return count, missing, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--strict", action="store_true",
                        help="exit with 1 when a text has no English or a problem was found")
    args = parser.parse_args()

    common, per_context, problems = load_dictionary(DICTIONARY)
    translator = Translator(common, per_context)
    filled, missing, fill_problems = fill_english(TS_DIR / "Language_EN.ts", translator)
    problems += fill_problems
    chinese, chinese_missing, chinese_problems = fill_chinese(TS_DIR / "Language_CH.ts")
    problems += chinese_problems

    print(f"Language_EN.ts: {filled} filled, {len(missing)} without English")
    print(f"Language_CH.ts: {chinese} filled, {len(chinese_missing)} without Chinese")
    if problems:
        print(f"\n{len(problems)} problem(s):")
        for problem in problems:
            print("  " + problem)
    if missing:
        by_key = {}
        for context, text in missing:
            by_key.setdefault(dictionary_key(text), set()).add((context, text))
        print(f"\nNo English yet for {len(missing)} message(s); complete these lines and append "
              f"them to {DICTIONARY.relative_to(ROOT)}:")
        for key in sorted(by_key):
            uses = sorted(by_key[key])
            print("# " + "; ".join(f"{c}: \"{escape(t)}\"" for c, t in uses))
            print(f"{escape(key)}\t")
    if chinese_missing:
        print(f"\nNo Chinese yet for {len(chinese_missing)} message(s); complete these lines and "
              f"append them to {CHINESE.relative_to(ROOT)}:")
        for key in sorted({dictionary_key(text) for _, text in chinese_missing}):
            print(f"{escape(key)}\t")
    return 1 if args.strict and (missing or chinese_missing or problems) else 0


if __name__ == "__main__":
    sys.exit(main())
