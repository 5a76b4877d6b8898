#!/usr/bin/env python3
"""Checks the test runner's rule: a program that skipped a check and failed
nothing shows as Skipped (77), whatever the skip says.

  check_skip_rule.py <run_test.sh>

Each case runs a stand-in program that prints what Qt Test prints and ends
with the given code.
"""
import subprocess
import sys

CASES = [
    # name, printed lines, program's exit code, runner's expected exit code
    ("plain skip naming no right", ["PASS   : t::a()", "SKIP   : t::b() this user cannot make the file read-only"], 0, 77),
    ("plain skip of a whole program", ["SKIP   : t::initTestCase() one core"], 0, 77),
    ("marked privilege skip", ["SKIP   : t::b() [needs privilege] mounting needs root"], 0, 77),
    ("marked build skip", ["SKIP   : t::b() [not run here] sanitizer"], 0, 77),
    ("skip and a failure", ["SKIP   : t::a() no mount", "FAIL!  : t::b() Compared values are not the same"], 1, 1),
    ("nothing skipped", ["PASS   : t::a()", "QDEBUG : t::a() SKIP this is a log line"], 0, 0),
    ("crash", ["PASS   : t::a()"], 134, 134),
]


def main():
    runner = sys.argv[1]
    faults = []
    for name, lines, code, expected in CASES:
        script = "".join(f"printf '%s\\n' '{line}'; " for line in lines) + f"exit {code}"
        got = subprocess.run([runner, "sh", "-c", script], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode
        if got != expected:
            faults.append(f"{name}: the runner ended with {got}, expected {expected}")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
