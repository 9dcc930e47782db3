#!/usr/bin/env bash
# Builds the sanitizer configuration and runs every test. Extra arguments
# go to ctest (for example: tools/test.sh -R Routine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSPINDROP_SANITIZE=ON -DSPINDROP_TESTS=ON >/dev/null
cmake --build "$build"

# No window, no sound card: tests use the null renderer and the dummy audio driver.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
jobs=$(nproc)
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
