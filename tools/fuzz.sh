#!/usr/bin/env bash
# Builds the native-message fuzzer (clang, libFuzzer, ASan, UBSan) and runs it
# for a bounded time: tools/fuzz.sh [seconds, default 60].
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
seconds=${1:-60}
build="$root/build/fuzz"
CXX=clang++ CC=clang cmake -S "$root" -B "$build" -G Ninja -DSPINDROP_FUZZ=ON -DSPINDROP_TESTS=OFF >/dev/null
cmake --build "$build" --target spindrop_message_fuzzer
mkdir -p "$build/corpus"
cp -n "$root"/fuzz/corpus/* "$build/corpus/" 2>/dev/null || true
exec "$build/fuzz/spindrop_message_fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 "$build/corpus"
