#pragma once

#include <QtTest>

// Checks that need a right this machine may not give (chattr +i, mount) skip
// through QSKIP_PRIVILEGE. The mark in its message lets
// tests/support/run_test.sh end a program that skipped one and failed nothing
// with CTest's skip code, whatever its main() returns, so a run that could not
// make them is visible in the summary rather than counted as passed.
#define QSKIP_PRIVILEGE(reason) QSKIP("[needs privilege] " reason)
// Checks this build cannot make at all (a sanitizer's allocator, which ends
// the process where the check needs a refused allocation) are marked the same
// way, so that the run shows as skipped there too, never as passed.
#define QSKIP_NOT_HERE(reason) QSKIP("[not run here] " reason)
