#!/usr/bin/env bash
# Regenerates assets/Fonts/UI.otf: Noto Sans CJK SC cut down to printable
# ASCII plus every character of tools/fonts/chars.txt, so the game ships a
# font of tens of kilobytes instead of tens of megabytes. Run it again
# whenever the game's texts gain characters: it gathers the characters of
# game/ and assets/ itself; chars.txt holds any others to keep.
#
# Needs Debian's fonts-noto-cjk and fonttools (tools/setup.sh installs both).
# pyftsubset runs under /usr/bin/python3: another python3 on PATH may lack fontTools.
# Its two outputs are listed in assets/GENERATED (tools/check_generated.sh
# fails when the checked-in copies are stale).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source_font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
face=2  # Noto Sans CJK SC within the collection
out="$root/assets/Fonts/UI.otf"
mkdir -p "$(dirname "$out")"

text=$(mktemp)
trap 'rm -f "$text"' EXIT
# Printable ASCII, the characters listed by hand, and every other character
# the game's sources and authored data use (its texts live in both).
/usr/bin/python3 -c 'print("".join(chr(c) for c in range(0x20, 0x7F)))' >"$text"
cat "$here/chars.txt" >>"$text"
/usr/bin/python3 - "$root" >>"$text" <<'PY'
import pathlib, sys
root = pathlib.Path(sys.argv[1])
files = [p for pattern in ("game/**/*.cpp", "game/**/*.h", "assets/**/*.json") for p in root.glob(pattern)]
used = {ch for p in files for ch in p.read_text(encoding="utf-8", errors="ignore") if ord(ch) > 0x7E and not ch.isspace()}
print("".join(sorted(used)))
PY

# The .notdef outline is kept: it is the box drawn for a character the subset lacks.
/usr/bin/python3 -m fontTools.subset "$source_font" --font-number="$face" --text-file="$text" \
  --output-file="$out" --layout-features='' --no-hinting --desubroutinize --notdef-outline

# The licence travels with the font: its copyright line and the SIL Open Font
# License 1.1 text, taken from the Debian package's copyright file.
{
  echo "UI.otf is a subset of Noto Sans CJK SC (Debian package fonts-noto-cjk)."
  echo "Copyright 2014-2021 Adobe (http://www.adobe.com/), with Reserved Font Name 'Source'."
  echo
  awk '/^License: SIL-1.1$/ && seen++ {on=1; next} on && /^License:/ {exit} on {sub(/^ /, ""); if ($0 == ".") $0 = ""; print}' \
    /usr/share/doc/fonts-noto-cjk/copyright
} >"$root/assets/Fonts/UI.LICENSE.txt"
echo "subset_font: $(stat -c %s "$out") bytes, $(wc -m <"$text") characters -> $out"
