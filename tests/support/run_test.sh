#!/usr/bin/env bash
# Runs one test program for CTest. A program that skipped any check and failed
# nothing ends with 77, which CTest shows as Skipped: a check that was not made
# is never counted as passed, whatever the skip's wording, the shape of the
# program's main() or of its fixtures. Decided from what the program printed.
set -u
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
if [ "$rc" -eq 0 ] && grep -q '^SKIP ' "$log"; then
    exit 77
fi
exit "$rc"
