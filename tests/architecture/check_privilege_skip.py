#!/usr/bin/env python3
"""Checks that a check skipped for want of privilege says so.

  check_privilege_skip.py <tests dir>

tests/support/run_test.sh turns a run that skipped through QSKIP_PRIVILEGE
and failed nothing into CTest's "Skipped", whatever the program's main()
returns. A plain QSKIP whose reason names a right (root, chattr, mount, a
capability) would be counted as passed: it is refused here, in test programs
and in the fixture headers they share alike.
"""
import os
import re
import sys

COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
PLAIN_SKIP = re.compile(r'\bQSKIP\s*\(\s*("(?:[^"\\]|\\.)*")', re.S)
PRIVILEGE = re.compile(r'\broot\b|chattr|\bmount|privilege|capabilit|\bsudo\b|permission to', re.I)


def code(path):
    with open(path, encoding="utf-8") as f:
        return COMMENT.sub("", f.read())


def main():
    tests = sys.argv[1]
    faults = []
    for dirpath, _, names in os.walk(tests):
        for n in sorted(names):
            if not n.endswith((".cpp", ".h")) or n == "PrivilegeSkip.h":
                continue
            path = os.path.join(dirpath, n)
            for m in PLAIN_SKIP.finditer(code(path)):
                if PRIVILEGE.search(m.group(1)):
                    rel = os.path.relpath(path, tests)
                    faults.append(f"{rel}: QSKIP({m.group(1)}) skips for want of privilege; "
                                  "use QSKIP_PRIVILEGE so the run shows as skipped")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
