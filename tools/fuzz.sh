#!/usr/bin/env bash
# Builds the native-message fuzzer in the test build (its objects are the
# tests' own) and runs it for a bounded time: tools/fuzz.sh [seconds, default 60].
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
bash "$root/tools/setup.sh"
seconds=${1:-60}
build="$root/build/test"
configure_test_build "$root"
cmake --build "$build" --target spindrop_message_fuzzer
# The fuzzer adds what it finds to the folder it is given: work on a copy.
mkdir -p "$build/corpus"
cp -n "$root"/fuzz/corpus/* "$build/corpus/"
exec "$build/fuzz/spindrop_message_fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 "$build/corpus"
