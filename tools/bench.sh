#!/usr/bin/env bash
# Builds the release configuration with the benchmarks and runs them.
#   tools/bench.sh [Google Benchmark arguments]   e.g. --benchmark_filter=FrameLoop
#   tools/bench.sh --smoke                        every benchmark once, briefly (CI: it
#                                                 still builds and does not crash)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
bash "$root/tools/setup.sh"

build="$root/build/bench"
configure_bench_build "$root"
cmake --build "$build" --target spindrop_bench synthetic_tower
export_headless_env
if [ "${1:-}" = "--smoke" ]; then
  "$build/bench/spindrop_bench" --benchmark_min_time=0.01
  "$build/bench/synthetic_tower" 50
  exit 0
fi
exec "$build/bench/spindrop_bench" "$@"
