#!/usr/bin/env bash
# Builds the release program and pictures every screen and panel offscreen
# (Mesa's software GL), in Chinese and English on two phone shapes:
#   tools/gallery.sh OUT_DIR     OUT_DIR/<screen>_<language>_<shape>.png
#   tools/gallery.sh --readme    the README's pictures into docs/screenshots/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/builds.sh"
if [ $# -ne 1 ] || [ "$1" = "-h" ] || [ "$1" = "--help" ]; then
  echo "usage: tools/gallery.sh OUT_DIR | --readme" >&2
  exit 2
fi
bash "$root/tools/setup.sh"

configure_release_build "$root"
cmake --build "$root/build/release" --target spindrop
export_headless_env
# The run's log goes beside the pictures' build, not into the player's data folder.
data="$root/build/release/gallery-data"
if [ "$1" = "--readme" ]; then
  exec "$root/build/release/app/spindrop" --data-dir "$data" --readme-pictures "$root/docs/screenshots"
fi
exec "$root/build/release/app/spindrop" --data-dir "$data" --gallery "$1"
