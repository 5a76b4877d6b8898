#!/usr/bin/env bash
# Runs one test program for CTest. A program that skipped a check for want of
# privilege (QSKIP_PRIVILEGE marks its message) and failed nothing ends with
# 77, which CTest shows as Skipped (QSKIP_NOT_HERE likewise, for a check this
# build cannot make): decided from what the program printed, so
# it holds whatever the shape of the program's main() or of its fixtures.
set -u
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
if [ "$rc" -eq 0 ] && grep -Eq '^SKIP .*\[(needs privilege|not run here)\]' "$log"; then
    exit 77
fi
exit "$rc"
