#!/bin/sh
# Runs one test program on a single processor. OpenCV's parallel loops then
# run on the calling thread instead of TBB's workers, whose hand-overs
# ThreadSanitizer cannot see: each loop access would count as a race, and
# replaying the traces of those makes a frame take minutes. Our own threads
# still interleave and are checked as before.
exec taskset -c "$(($$ % $(nproc)))" "$@"
