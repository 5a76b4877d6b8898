#!/usr/bin/env python3
"""Checks the layers the build is meant to hold.

  check_layers.py <source dir> <link list> <Qt include dir>

- No source under a */core/ folder includes a Qt Widgets or Print Support
  header, a designer form, or a header that lives outside the core folders
  and device/api.
- The core folders keep the libraries' order among themselves: app/core at
  the bottom, then device/core, patient/core and report/core side by side,
  then workbench/core. A core source includes headers of its own folder or
  of a lower rank only, so a unit cannot reach sideways or up unnoticed.
- Every subsystem folder keeps the libraries' order: a source includes
  headers of its own subsystem (its folder and its core folder) or of a
  lower one only, app at the bottom, then device, patient and report side
  by side, then workbench, then the shell (app/Login.*, app/ProgramStart.*,
  app/main.cpp). So
  device/ reaching into workbench/core fails here although the one core
  library would link it.
- The library graph (one "target:dep;dep" line per target in the link list,
  written by CMake at generate time) has no cycle, and nothing that core
  reaches links Qt Widgets.
"""
import os
import re
import sys

SUBSYSTEMS = ["app", "workbench", "device", "patient", "report"]
# Rank of each subsystem's core folder; equal ranks may not include each other.
CORE_RANK = {"app": 0, "device": 1, "patient": 1, "report": 1, "workbench": 2}
WIDGET_MODULES = ["QtWidgets", "QtPrintSupport"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def core_files(src):
    for sub in SUBSYSTEMS:
        root = os.path.join(src, sub, "core")
        for dirpath, _, names in os.walk(root):
            for n in names:
                if n.endswith((".cpp", ".h")):
                    yield os.path.join(dirpath, n)


def check_includes(src, qt_include):
    widget_headers = set()
    for module in WIDGET_MODULES:
        d = os.path.join(qt_include, module)
        if os.path.isdir(d):
            widget_headers.update(os.listdir(d))
    owner = {}  # header file name -> subsystem whose core folder holds it
    errors = []
    for sub in SUBSYSTEMS:
        for dirpath, _, names in os.walk(os.path.join(src, sub, "core")):
            for n in names:
                if n in owner and owner[n] != sub:
                    errors.append(f"{n}: in both {owner[n]}/core and {sub}/core")
                owner.setdefault(n, sub)
    api = set(os.listdir(os.path.join(src, "device", "api")))

    for path in core_files(src):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        rel = os.path.relpath(path, src)
        here = rel.split(os.sep)[0]
        for kind, name in INCLUDE.findall(text):
            base = os.path.basename(name)
            if kind == "<":
                module = name.split("/")[0] if "/" in name else ""
                if module in WIDGET_MODULES or base in widget_headers:
                    errors.append(f"{rel}: includes widget header <{name}>")
            elif base.startswith("ui_"):
                errors.append(f"{rel}: includes designer form \"{name}\"")
            elif base.endswith(".moc") or base in api:
                continue
            elif base not in owner:
                errors.append(f"{rel}: includes \"{name}\" from outside the core")
            elif owner[base] != here and CORE_RANK[owner[base]] >= CORE_RANK[here]:
                errors.append(f"{rel}: includes {owner[base]}/core's \"{name}\", "
                              f"which is not below {here}/core")
    return errors


# Crossings the folders still make, each with its reason; a new one fails.
KNOWN_CROSSINGS = {
    # An archive carries the reports, whose one root is report's to name.
    ("patient/Patient_archive.cpp", "print_file_manager.h"),
}

# The shell's files live in app/ but sit on top of every subsystem.
SHELL_FILE = re.compile(r"^(Login\.(cpp|h|ui)|ProgramStart\.(cpp|h)|main\.cpp)$")


def subsystem_of(rel):
    parts = rel.split(os.sep)
    if parts[0] == "app" and len(parts) == 2 and SHELL_FILE.match(parts[1]):
        return "shell"
    return parts[0]


def rank(subsystem):
    return 3 if subsystem == "shell" else CORE_RANK[subsystem]


def subsystem_files(src):
    for sub in SUBSYSTEMS:
        for dirpath, dirs, names in os.walk(os.path.join(src, sub)):
            dirs[:] = [d for d in dirs if d != "api"]
            for n in names:
                yield os.path.relpath(os.path.join(dirpath, n), src)


def check_folders(src):
    """Includes between subsystem folders, core and widget sources alike."""
    owner = {}  # header (or designer form's header) name -> subsystem
    for rel in subsystem_files(src):
        name = os.path.basename(rel)
        if name.endswith(".ui"):
            name = "ui_" + name[:-3] + ".h"
        elif not name.endswith(".h"):
            continue
        owner.setdefault(name, subsystem_of(rel))
    errors = []
    for rel in subsystem_files(src):
        if not rel.endswith((".cpp", ".h")):
            continue
        here = subsystem_of(rel)
        with open(os.path.join(src, rel), encoding="utf-8") as f:
            text = f.read()
        for kind, name in INCLUDE.findall(text):
            there = owner.get(os.path.basename(name))
            if (rel, os.path.basename(name)) in KNOWN_CROSSINGS:
                continue
            if kind == '"' and there and there != here and rank(there) >= rank(here):
                errors.append(f"{rel}: includes {there}'s \"{name}\", which is not below {here}")
    return errors


def read_graph(link_list):
    graph = {}
    with open(link_list, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            target, _, deps = line.partition(":")
            graph[target] = [d for d in deps.split(";") if d]
    return graph


def find_cycle(graph):
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for dep in graph.get(node, []):
            if dep not in graph:
                continue
            if state.get(dep) == 1:
                return stack[stack.index(dep):] + [dep]
            if dep not in state:
                cycle = visit(dep)
                if cycle:
                    return cycle
        stack.pop()
        state[node] = 2
        return None

    for node in graph:
        if node not in state:
            cycle = visit(node)
            if cycle:
                return cycle
    return None


def reach(graph, start):
    seen, todo = set(), [start]
    while todo:
        node = todo.pop()
        for dep in graph.get(node, []):
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def main():
    src, link_list, qt_include = sys.argv[1:4]
    errors = check_includes(src, qt_include) + check_folders(src)
    graph = read_graph(link_list)
    cycle = find_cycle(graph)
    if cycle:
        errors.append("library cycle: " + " -> ".join(cycle))
    if "core" not in graph:
        errors.append("no core library in the link list")
    for dep in sorted(reach(graph, "core")):
        if "Widgets" in dep or "PrintSupport" in dep:
            errors.append(f"core reaches {dep}")
    for e in errors:
        print(e)
    print(f"{len(graph)} libraries checked; {'FAILED' if errors else 'ok'}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
