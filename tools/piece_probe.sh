#!/usr/bin/env bash
# Builds the release configuration and runs the piece probe (see README):
#   tools/piece_probe.sh [--played N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
bash "$root/tools/setup.sh"

configure_release_build "$root"
cmake --build "$root/build/release" --target spindrop_piece_probe
exec "$root/build/release/tools/piece_probe/spindrop_piece_probe" "$@"
