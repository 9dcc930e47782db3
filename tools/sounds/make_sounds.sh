#!/usr/bin/env bash
# Makes the game's sounds with sox, from nothing but this script, into
# assets/Sounds/. Run it again after changing a sound; the files come out
# byte for byte the same every time. The files are listed in
# assets/GENERATED (tools/check_generated.sh fails when the checked-in
# copies are stale).
#
#   bash tools/sounds/make_sounds.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-"$root/assets/Sounds"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
# -R: sox's fixed random seed, for the noise in ObjDestroy and for the Ogg
# stream serial numbers, which would otherwise differ on every run.
sox() { command sox -R "$@"; }
# Mono at 44.1 kHz; sox's default Vorbis quality (3) keeps every
# effect well under 20 KB.
fmt=(-r "$rate" -c 1)

note() {  # note NAME → frequency in Hz (equal temperament, A4 = 440)
  local names=(C Cs D Ds E F Fs G Gs A As B)
  local name=${1%?} octave=${1: -1} i
  for i in "${!names[@]}"; do [ "${names[$i]}" = "$name" ] && break; done
  awk -v n="$i" -v o="$octave" 'BEGIN { printf "%.3f", 440 * 2 ^ ((n - 9 + 12 * (o - 4)) / 12) }'
}

pluck() {  # pluck FILE NOTE SECONDS VOLUME: a soft plucked string
  sox -n "${fmt[@]}" "$1" synth "$3" pluck "$(note "$2")" fade q 0.003 "$3" "$(awk -v s="$3" 'BEGIN{print s*0.8}')" vol "$4"
}

# ---- One-shots
sox -n "${fmt[@]}" "$out/Button.ogg" synth 0.07 sine 1320 fade q 0.001 0.07 0.06 vol 0.55
sox -n "${fmt[@]}" "$out/BallBounce.ogg" synth 0.12 sine 900-300 fade q 0.002 0.12 0.08 vol 0.8
sox -n "${fmt[@]}" "$out/FDBtn.ogg" synth 0.16 sine 620-1240 fade q 0.004 0.16 0.1 vol 0.6
sox -n "${fmt[@]}" "$out/ObjDestroy.ogg" synth 0.28 brownnoise synth 0.28 sine mix 520-140 \
  fade q 0.002 0.28 0.22 vol 0.7

for n in C5 E5 G5; do pluck "$work/win_$n.wav" "$n" 0.14 0.8; done
pluck "$work/win_C6.wav" C6 0.6 0.8
sox "$work"/win_C5.wav "$work"/win_E5.wav "$work"/win_G5.wav "$work"/win_C6.wav "$out/Win.ogg"

sox -n "${fmt[@]}" "$work/lost_1.wav" synth 0.22 triangle "$(note G4)" fade q 0.005 0.22 0.05 vol 0.45
sox -n "${fmt[@]}" "$work/lost_2.wav" synth 0.22 triangle "$(note E4)" fade q 0.005 0.22 0.05 vol 0.45
sox -n "${fmt[@]}" "$work/lost_3.wav" synth 0.6 triangle "$(note C4)-$(note A3)" fade q 0.005 0.6 0.4 vol 0.45
sox "$work"/lost_1.wav "$work"/lost_2.wav "$work"/lost_3.wav "$out/Lost.ogg"

# ---- Music: 24 s, C - Am - F - G, eighth-note arpeggios of plucked notes
# (0.375 s each, 80 beats a minute) over a soft sine bass. It starts and
# ends on the same chord at the same level, so it loops without a seam.
chords=("C4 E4 G4 C5 E5 C5 G4 E4:C3" "A3 C4 E4 A4 C5 A4 E4 C4:A2"
        "F3 A3 C4 F4 A4 F4 C4 A3:F2" "G3 B3 D4 G4 B4 G4 D4 B3:G2")
step=0.375
bar=0
for chord in "${chords[@]}"; do
  melody=${chord%%:*} bass=${chord##*:}
  for _ in 0 1; do
    parts=()
    i=0
    for n in $melody; do
      pluck "$work/m_${bar}_$i.wav" "$n" "$step" 0.5
      parts+=("$work/m_${bar}_$i.wav")
      i=$((i + 1))
    done
    sox "${parts[@]}" "$work/arp_$bar.wav"
    sox -n "${fmt[@]}" "$work/bass_$bar.wav" synth 3 sine "$(note "$bass")" fade q 0.05 3 0.6 vol 0.35
    sox -m "$work/arp_$bar.wav" "$work/bass_$bar.wav" "$work/bar_$bar.wav"
    bar=$((bar + 1))
  done
done
bars=()
for ((b = 0; b < bar; b++)); do bars+=("$work/bar_$b.wav"); done
sox "${bars[@]}" "$out/BGM.ogg" norm -3

for f in "$out"/*.ogg; do
  printf '%-14s %6.2f s %7d bytes\n' "$(basename "$f")" "$(soxi -D "$f")" "$(stat -c %s "$f")"
done
