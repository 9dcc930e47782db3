#!/usr/bin/env bash
# Builds the host message queue and its tests with ThreadSanitizer and runs
# them: host messages may be posted from any thread (the desktop host reads
# standard input on a thread of its own). Extra arguments go to the test
# binary (for example: --gtest_filter='HostMessageQueue*').
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
bash "$root/tools/setup.sh"

configure_tsan_build "$root"
cmake --build "$root/build/tsan" --target spindrop_host_thread_tests
TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1} exec "$root/build/tsan/tests/spindrop_host_thread_tests" "$@"
