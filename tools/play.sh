#!/usr/bin/env bash
# Builds the release configuration and starts the game. Arguments go to the
# game (see README: --data-dir, --headless, ...).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPINDROP_TESTS=OFF >/dev/null
cmake --build "$build" --target spindrop
exec "$build/app/spindrop" "$@"
