#pragma once

#include <QtTest>

// Any skipped check makes tests/support/run_test.sh end the program with
// CTest's skip code; these marks only tell the reader of the log why.
// Checks that need a right this machine may not give (chattr +i, mount):
#define QSKIP_PRIVILEGE(reason) QSKIP("[needs privilege] " reason)
// Checks this build cannot make at all (a sanitizer's allocator, which ends
// the process where the check needs a refused allocation):
#define QSKIP_NOT_HERE(reason) QSKIP("[not run here] " reason)
