#!/usr/bin/env bash
# Renders the interface art from its vector sources: every
# tools/art/src/<Folder>/<name>.svg becomes assets/UI/<Folder>/<name>.png at
# the SVG's own width and height, and the pieces drawn to be sliced get their
# borders as assets/UI/Art/<name>.slice.json. Run it again after editing a
# source; the files come out byte for byte the same every time. They are
# listed in assets/GENERATED (tools/check_generated.sh fails when the
# checked-in copies are stale). The palette, the corner radius and how the
# pieces are meant to be tinted: tools/art/PALETTE.md.
#
# Needs rsvg-convert (Debian's librsvg2-bin: tools/setup.sh installs it).
#
#   bash tools/art/make_art.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
src="$here/src"
out="$root/assets/UI"

# ---- The one corner radius of cards and buttons at the 1080-wide reference,
# the lip under a button's face, the soft shadow under a card, and the ends
# of the fully rounded pieces (half the piece's height, less one pixel so the
# stretched middle keeps a straight run of two pixels).
radius=28
lip=8
card_shadow=20
bar_end=24   # bar.svg, bar_fill.svg: 50 high
pill_end=44  # pill.svg: 90 high

# ---- Slice borders, left right top bottom, in source pixels: each corner
# holds a whole rounded corner (and under it the lip or the shadow).
slices=(
  "card    $radius $radius $radius $((radius + card_shadow))"
  "header  $radius $radius $radius 0"
  "button  $radius $radius $radius $((radius + lip))"
  "pill    $pill_end $pill_end $pill_end $pill_end"
  "bar     $bar_end $bar_end $bar_end $bar_end"
  "bar_fill $bar_end $bar_end $bar_end $bar_end"
)

svg_size() {  # svg_size FILE -> "WIDTH HEIGHT" from the root element's attributes
  local width height
  width=$(grep -o -m1 '<svg[^>]*' "$1" | grep -o ' width="[0-9]*"' | grep -o '[0-9]*')
  height=$(grep -o -m1 '<svg[^>]*' "$1" | grep -o ' height="[0-9]*"' | grep -o '[0-9]*')
  if [ -z "$width" ] || [ -z "$height" ]; then
    echo "make_art: $1: the <svg> element needs whole-pixel width and height" >&2
    exit 1
  fi
  echo "$width $height"
}

shopt -s nullglob
count=0
for svg in "$src"/*/*.svg; do
  folder=$(basename "$(dirname "$svg")")
  name=$(basename "$svg" .svg)
  size=$(svg_size "$svg")
  read -r width height <<<"$size"
  mkdir -p "$out/$folder"
  # Cairo's PNG writer stores no time or text chunk: the same source gives
  # the same bytes on every run.
  rsvg-convert --format=png --width="$width" --height="$height" --output="$out/$folder/$name.png" "$svg"
  count=$((count + 1))
done

for row in "${slices[@]}"; do
  read -r name left right top bottom <<<"$row"
  svg="$src/Art/$name.svg"
  if [ ! -f "$svg" ]; then
    echo "make_art: $name has slice borders but no source $svg" >&2
    exit 1
  fi
  size=$(svg_size "$svg")
  read -r width height <<<"$size"
  if [ $((left + right)) -ge "$width" ] || [ $((top + bottom)) -ge "$height" ]; then
    echo "make_art: $name: borders $left $right $top $bottom leave no middle in ${width}x$height" >&2
    exit 1
  fi
  printf '{"left": %d, "right": %d, "top": %d, "bottom": %d}\n' "$left" "$right" "$top" "$bottom" \
    >"$out/Art/$name.slice.json"
done
echo "make_art: $count pictures, ${#slices[@]} slice borders"
