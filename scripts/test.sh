#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and the address and
# undefined-behaviour sanitizers, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${TARVIK_TEST_BUILD:-$root/build/test}
# Shared libraries: linked statically, each of the two hundred test programs would carry
# the whole sanitized program, and the build would take most of a machine's free disk.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVIK_SANITIZE=ON -DTARVIK_WERROR=ON \
    -DBUILD_SHARED_LIBS=ON \
    -DTARVIK_TEST_FB_PORT="${TARVIK_TEST_FB_PORT:-33052}"
jobs=${TARVIK_JOBS:-$(nproc)}
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600 "$@"
