#!/usr/bin/env bash
# Builds the release configuration and runs the framing check: the
# autoplayer plays levels 1-60 on both phone shapes and every frame is
# checked through the game camera (see README). Arguments go to the check:
#   tools/framing.sh [--levels A-B] [--seed N] [--shape WxH]... [--jobs N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
bash "$root/tools/setup.sh"

configure_release_build "$root"
cmake --build "$root/build/release" --target spindrop_framing
exec "$root/build/release/tools/framing/spindrop_framing" "$@"
