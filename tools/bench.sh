#!/usr/bin/env bash
# Builds the release configuration with the benchmarks and runs them.
# Arguments go to Google Benchmark (for example: --benchmark_filter=FrameLoop).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"

build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPINDROP_TESTS=OFF -DSPINDROP_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target spindrop_bench
exec "$build/bench/spindrop_bench" "$@"
