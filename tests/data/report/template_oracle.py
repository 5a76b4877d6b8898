#!/usr/bin/env python3
"""Expected bytes of the report editor's XML files, written from the file
rules alone (no Qt): elements indented by `indent` spaces per level, a text
child directly after its start tag, an element after a text node on the same
line, end tags of elements with element children on their own line, empty
elements self-closed, every line ending in LF, UTF-8 without declaration.

Run it to regenerate the .xml files beside it."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;")


def element(name, *children):
    return ("el", name, list(children))


def text(value):
    return ("text", value)


def serialise(node, indent, depth=0, prev_is_text=False, next_is_text=False):
    _, name, children = node
    out = "" if prev_is_text else " " * (depth * indent)
    if not children:
        out += "<%s/>" % name
    else:
        out += "<%s>" % name
        if children[0][0] != "text":
            out += "\n"
        for i, child in enumerate(children):
            if child[0] == "text":
                out += escape(child[1])
            else:
                out += serialise(child, indent, depth + 1,
                                 i > 0 and children[i - 1][0] == "text",
                                 i + 1 < len(children) and children[i + 1][0] == "text")
        if children[-1][0] != "text":
            out += " " * (depth * indent)
        out += "</%s>" % name
    if not next_is_text:
        out += "\n"
    return out


def box(kind, x, y, w, h, fmt):
    return element(kind, *[element(n, text(fmt(v))) for n, v in zip("xywh", (x, y, w, h))])


def integer(v):
    return "%d" % v


def four(v):
    return "%.4f" % v


DISPLAY = {"templateA": "模板A", "templateB": "模板B", "templateC": "模板C"}

DEFAULTS = {
    "templateA": [("imageBox", 2, 4, 17, 11), ("textBox", 2, 16, 17, 11)],
    "templateB": [("imageBox", 2, 4, 8, 11), ("imageBox", 11, 4, 8, 11), ("textBox", 2, 16, 17, 11)],
    "templateC": [("textBox", 2, 4, 8, 11), ("textBox", 11, 4, 8, 11), ("imageBox", 2, 16, 17, 11)],
}


def default_template(name):
    return element(name, text(DISPLAY[name]),
                   element("page", *[box(k, x, y, w, h, integer) for k, x, y, w, h in DEFAULTS[name]]))


# The pages saved by the test for template B: (text boxes, image boxes) per
# page, given in the order image boxes first to show that text boxes are
# written first.
SAVED_B = [
    ([(2, 16, 17, 11)], [(2, 4, 8, 11), (0.5, 1.25, -3.25, 2)]),
    ([(0, 0, 0, 0)], [(11, 4, 8, 11)]),
]


def saved_template(name, pages):
    page_elements = []
    for texts, images in pages:
        boxes = [box("textBox", *r, fmt=four) for r in texts] + [box("imageBox", *r, fmt=four) for r in images]
        page_elements.append(element("page", *boxes))
    return element(name, text(DISPLAY[name]), *page_elements)


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data.encode("utf-8"))


write("default_template_config.xml",
      serialise(element("root", *[default_template(n) for n in ("templateA", "templateB", "templateC")]), 4))

# Saving moves the template behind the others.
write("saved_templateB_config.xml",
      serialise(element("root", default_template("templateA"), default_template("templateC"),
                        saved_template("templateB", SAVED_B)), 4))

# A report of two pages from template A: texts with markup characters,
# blanks and a line break; an empty box; a page without text boxes.
REPORT_TEXTS = [["a < b & c", "", "  two  words  ", "line one\nline two"], []]
REPORT_IMAGES = [["/data/images/3.bmp", ""], ["/data/images/10.bmp"]]


def pages(name, page_name, entry_name, data):
    return element(name, *[element(page_name, *[element(entry_name, text(t)) for t in page]) for page in data])


def text_elem(name, value):
    return element(name, text(value))


report = element("report",
                 text_elem("patientName", "Wang"),
                 text_elem("templateName", "模板A"),
                 pages("textData", "textVector", "text", REPORT_TEXTS),
                 pages("imageData", "imageVector", "image", REPORT_IMAGES),
                 element("xmlData", default_template("templateA")))


write("report_wang12_1.xml", serialise(report, 1))
