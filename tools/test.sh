#!/usr/bin/env bash
# Builds the sanitizer configuration (clang, AddressSanitizer + UBSan) and
# runs every test. Extra arguments go to ctest (for example:
# tools/test.sh -R Routine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
bash "$root/tools/setup.sh"

configure_test_build "$root"
cmake --build "$root/build/test"

export_headless_env
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# The leak checker's scan of thread-local storage crashes now and then at
# exit once the GL driver is loaded ("Tracer caught signal 11", seen on two
# cores); without that scan, what the system libraries keep there is
# suppressed by name.
export LSAN_OPTIONS=${LSAN_OPTIONS:-use_tls=0:suppressions=$root/tools/lsan.supp}
ctest --test-dir "$root/build/test" --output-on-failure -j "$(nproc)" "$@"
