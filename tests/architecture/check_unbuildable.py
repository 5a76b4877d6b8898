#!/usr/bin/env python3
"""Compiles each snippet of a folder for syntax only: read_*.cpp must build,
every other one must not, and for the reason its first line names (the
compiler's message must hold the expected word), so that a snippet broken for
another reason does not pass.

usage: check_unbuildable.py <folder> <compiler> [flags...]"""
import pathlib
import subprocess
import sys

EXPECTED = {
    "value_read_after_a_failure.cpp": "private",
    "result_dropped.cpp": "unused-result",
}


def main():
    folder = pathlib.Path(sys.argv[1])
    command = sys.argv[2:]
    failures = []
    for snippet in sorted(folder.glob("*.cpp")):
        run = subprocess.run(command + ["-fsyntax-only", str(snippet)], capture_output=True, text=True)
        if snippet.name.startswith("read_"):
            if run.returncode != 0:
                failures.append(f"{snippet.name} does not build:\n{run.stderr}")
            continue
        word = EXPECTED.get(snippet.name)
        if word is None:
            failures.append(f"{snippet.name}: no expected reason")
        elif run.returncode == 0:
            failures.append(f"{snippet.name} builds")
        elif word not in run.stderr:
            failures.append(f"{snippet.name} fails without '{word}':\n{run.stderr}")
        else:
            print(f"{snippet.name}: refused ({word})")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
