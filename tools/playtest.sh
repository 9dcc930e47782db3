#!/usr/bin/env bash
# Builds the release configuration and runs the playtest: simulated players
# on many seeded towers per tier (see README). Arguments go to the playtest:
#   tools/playtest.sh [--towers N] [--jobs N] [--out FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
bash "$root/tools/setup.sh"

configure_release_build "$root"
cmake --build "$root/build/release" --target spindrop_playtest
exec "$root/build/release/tools/playtest/spindrop_playtest" "$@"
