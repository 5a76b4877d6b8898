#!/usr/bin/env python3
"""Checks the layers the build is meant to hold.

  check_layers.py <source dir> <link list> <Qt include dir>

- No source under a */core/ folder includes a Qt Widgets or Print Support
  header, a designer form, or a header that lives outside the core folders
  and device/api.
- The library graph (one "target:dep;dep" line per target in the link list,
  written by CMake at generate time) has no cycle, and nothing that core
  reaches links Qt Widgets.
"""
import os
import re
import sys

SUBSYSTEMS = ["app", "workbench", "device", "patient", "report"]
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
    allowed_local = set()
    for sub in SUBSYSTEMS:
        for dirpath, _, names in os.walk(os.path.join(src, sub, "core")):
            allowed_local.update(names)
    allowed_local.update(os.listdir(os.path.join(src, "device", "api")))

    errors = []
    for path in core_files(src):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for kind, name in INCLUDE.findall(text):
            base = os.path.basename(name)
            rel = os.path.relpath(path, src)
            if kind == "<":
                module = name.split("/")[0] if "/" in name else ""
                if module in WIDGET_MODULES or base in widget_headers:
                    errors.append(f"{rel}: includes widget header <{name}>")
            elif base.startswith("ui_"):
                errors.append(f"{rel}: includes designer form \"{name}\"")
            elif base not in allowed_local and not base.endswith(".moc"):
                errors.append(f"{rel}: includes \"{name}\" from outside the core")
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
    errors = check_includes(src, qt_include)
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
