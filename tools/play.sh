#!/usr/bin/env bash
# Builds the release configuration and starts the game. Arguments go to the
# game (see README: --data-dir, --headless, ...).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
bash "$root/tools/setup.sh"

configure_release_build "$root"
cmake --build "$root/build/release" --target spindrop
exec "$root/build/release/app/spindrop" "$@"
