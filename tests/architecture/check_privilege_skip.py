#!/usr/bin/env python3
"""Checks that a test program which can skip for want of privilege says so.

  check_privilege_skip.py <tests dir>

A program whose source (or a header of tests/support it includes) uses
QSKIP_PRIVILEGE must end through the skip code, or CTest counts a run that
could not make its checks as passed: with QTEST_PRIVILEGE_MAIN,
QTEST_PRIVILEGE_GUILESS_MAIN or, in a main() of its own, privilege_skip::exec.
A plain QTEST_*MAIN or a bare QTest::qExec in such a program is refused.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
PLAIN_MAIN = re.compile(r'\bQTEST_(?:GUILESS_|APPLESS_)?MAIN\s*\(')
BARE_EXEC = re.compile(r'\bQTest::qExec\s*\(')
ENDS_WITH_CODE = re.compile(r'\bQTEST_PRIVILEGE_(?:GUILESS_)?MAIN\s*\(|\bprivilege_skip::exec\s*\(')


def code(path):
    with open(path, encoding="utf-8") as f:
        return COMMENT.sub("", f.read())


def skips_for_privilege(path, support, seen):
    if path in seen:
        return False
    seen.add(path)
    text = code(path)
    if "QSKIP_PRIVILEGE" in text:
        return True
    for name in INCLUDE.findall(text):
        header = os.path.join(support, name)
        if name != "PrivilegeSkip.h" and os.path.isfile(header) and skips_for_privilege(header, support, seen):
            return True
    return False


def main():
    tests = sys.argv[1]
    support = os.path.join(tests, "support")
    faults = []
    for dirpath, _, names in os.walk(tests):
        for n in sorted(names):
            if not (n.startswith("tst_") and n.endswith(".cpp")):
                continue
            path = os.path.join(dirpath, n)
            if not skips_for_privilege(path, support, set()):
                continue
            text = code(path)
            rel = os.path.relpath(path, tests)
            if PLAIN_MAIN.search(text) or BARE_EXEC.search(text):
                faults.append(f"{rel}: skips for want of privilege but ends without the skip code "
                              "(use QTEST_PRIVILEGE_MAIN, QTEST_PRIVILEGE_GUILESS_MAIN or privilege_skip::exec)")
            elif not ENDS_WITH_CODE.search(text):
                faults.append(f"{rel}: skips for want of privilege but has no main that ends with the skip code")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
