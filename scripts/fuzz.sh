#!/usr/bin/env bash
# Builds every fuzz target with clang's libFuzzer (and the address and undefined-behaviour
# sanitizers) and runs each for a fixed short time, starting from its corpus; fails when a
# target crashes, leaks or hangs, and leaves the input that did it in the log folder.
#   TARVIK_FUZZ_SECONDS  time per target (default 5)
#   TARVIK_FUZZ_BUILD    build folder (default build/fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVIK_FUZZ_BUILD:-$root/build/fuzz}
seconds=${TARVIK_FUZZ_SECONDS:-5}
jobs=${TARVIK_JOBS:-$(nproc)}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIK_FUZZ=ON \
    -DTARVIK_SANITIZE=ON -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
out="$build/fuzz-runs"
rm -rf "$out"
mkdir -p "$out"
failed=()
while IFS=$'\t' read -r name program corpus; do
    [ -n "$name" ] || continue
    # New inputs go to a folder of the run; the corpus kept in the tree is only read.
    work="$out/$name"
    mkdir -p "$work/corpus"
    dirs=("$work/corpus")
    [ -d "$corpus" ] && dirs+=("$corpus")
    if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/" "${dirs[@]}" >"$work/log.txt" 2>&1; then
        echo "fuzz $name: $(grep -E '^stat::number_of_executed_units' "$work/log.txt" | awk '{print $2}') runs, no crash"
    else
        echo "fuzz $name: FAILED, see $work/log.txt"
        grep -E 'ERROR:|SUMMARY:|Test unit written' "$work/log.txt" | head -5 || true
        failed+=("$name")
    fi
done <"$build/fuzz_targets.txt"
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets that failed: ${failed[*]}"
    exit 1
fi
