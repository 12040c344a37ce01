#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs the whole test suite there.
#
#   tools/sanitize.sh [CTEST-ARGS...]      e.g. tools/sanitize.sh -R tst_tagmatch
#
# Leak detection is off by default: Qt, fontconfig and the offscreen platform
# keep caches until exit that LeakSanitizer reports as leaks and that drown the
# project's own reports. ASAN_OPTIONS from the caller wins, so
# ASAN_OPTIONS=detect_leaks=1 tools/sanitize.sh turns it back on.
# new_delete_type_mismatch is off because Qt WebEngine's own Chromium code frees
# objects through a base of another size when a web page closes (the quick-view
# test stops there, with no frame of ours on the stack).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
jobs=${JOBS:-2}

cmake -S "$root" -B "$build" -G Ninja -DVORNIC_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
nice cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:strict_string_checks=1:new_delete_type_mismatch=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@"
