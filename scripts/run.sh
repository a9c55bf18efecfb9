#!/usr/bin/env bash
# Installs what is missing, builds Tarvik, creates the embedded demo database on the
# first run and starts the program on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${TARVIK_RUN_BUILD:-$root/build/run}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
if [ ! -x "$build/tarvik/tarvik" ]; then
    echo "The Tarvik program is not built yet in this tree." >&2
    exit 1
fi
exec "$build/tarvik/tarvik" "$@"
