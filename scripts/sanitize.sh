#!/usr/bin/env bash
# Builds the program and its tests with a sanitizer and runs them headless.
#   asan  AddressSanitizer + UndefinedBehaviorSanitizer, the whole suite
#   tsan  ThreadSanitizer, the device and workbench tests and the app's units
# The build goes to build-asan/ or build-tsan/; extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"
shift || true
jobs="${SANITIZE_JOBS:-3}"
case "$mode" in
asan)
    flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    # The program survives an allocation that fails (a null image, a notice):
    # the sanitizers must hand it the null instead of ending it.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:allocator_may_return_null=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    select=()
    configure=()
    ;;
tsan)
    flags="-fsanitize=thread -fno-omit-frame-pointer"
    # The build runs the instrumented screenshot tool for the manual, which is
    # not under test: it reports nothing there.
    build_options="report_bugs=0"
    # Qt, OpenCV and GLib are not instrumented: what their own code allocates
    # and writes is left out, so only our code and the Qt templates compiled
    # into it are checked.
    # A long history lets a report show the other thread's stack, which the
    # suppressions of OpenCV's loops need to match.
    run_options="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:history_size=7"
    run_options="$run_options:suppressions=$PWD/tests/sanitizers/tsan.supp"
    # As for asan: a failed allocation is an answer the program handles.
    run_options="$run_options:allocator_may_return_null=1"
    select=(-L '^(device|workbench|app\.core)')
    configure=(-DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/sanitizers/one_cpu.sh")
    ;;
*)
    echo "usage: $0 asan|tsan [ctest arguments]" >&2
    exit 2
    ;;
esac
dir="build-$mode"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" "${configure[@]}" >/dev/null
if [ "$mode" = tsan ]; then
    TSAN_OPTIONS="$build_options" cmake --build "$dir" -j"$jobs"
    export TSAN_OPTIONS="$run_options"
else
    cmake --build "$dir" -j"$jobs"
fi
export QT_QPA_PLATFORM=offscreen
cd "$dir"
ctest --output-on-failure -j"$jobs" --timeout 1200 "${select[@]}" "$@"
