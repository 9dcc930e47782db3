#!/usr/bin/env bash
# Builds the tests with g++ (build/gcc-tests) without running them: the
# sanitizer build uses clang, and the warnings both compilers raise are
# errors, so this keeps a plain g++ build with the tests on compiling.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
bash "$root/tools/setup.sh"

configure_gcc_test_build "$root"
cmake --build "$root/build/gcc-tests"
