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

# ---- Levels: headroom for the loudest moments of play
# SDL2_mixer adds every voice to the music and clips the sum at full scale;
# the game plays everything at volume 1 unless the player turns it off. So
# the levels below, peaks in dBFS set with `norm`, are the mix: they keep
# the loudest moments under about 0.8 of full scale even when the peaks of
# every voice line up (tests/game/audio/game_sounds_test.cpp mixes them and
# checks for 0.9):
#   a power-mode fall, music + 3 ObjDestroy + BallBounce: 0.20 + 3 x 0.13 + 0.14 = 0.72
#   the finish, music + Win + ObjDestroy + BallBounce:    0.20 + 0.32 + 0.13 + 0.14 = 0.78
# (The Vorbis encoding lets a decoded peak overshoot its level by a few
# hundredths.) Autoplayed levels had no more than those four one-shots
# sounding at once.
music_peak=-14
break_peak=-18
bounce_peak=-17
button_peak=-11
jingle_peak=-10

# ---- One-shots: each ends, faded out, well within the 1.0 s its sound
# object lives (BKMusic::kSoundLifetime); a longer one would be cut off.
sox -n "${fmt[@]}" "$out/Button.ogg" synth 0.07 sine 1320 fade q 0.001 0.07 0.06 norm "$button_peak"
sox -n "${fmt[@]}" "$out/BallBounce.ogg" synth 0.12 sine 900-300 fade q 0.002 0.12 0.08 norm "$bounce_peak"
sox -n "${fmt[@]}" "$out/FDBtn.ogg" synth 0.16 sine 620-1240 fade q 0.004 0.16 0.1 norm "$button_peak"
sox -n "${fmt[@]}" "$out/ObjDestroy.ogg" synth 0.28 brownnoise synth 0.28 sine mix 520-140 \
  fade q 0.002 0.28 0.22 norm "$break_peak"

# Win: three quick notes up and the octave ringing out, 0.86 s in all.
for n in C5 E5 G5; do pluck "$work/win_$n.wav" "$n" 0.12 0.8; done
pluck "$work/win_C6.wav" C6 0.5 0.8
sox "$work"/win_C5.wav "$work"/win_E5.wav "$work"/win_G5.wav "$work"/win_C6.wav "$out/Win.ogg" norm "$jingle_peak"

# Lost: two notes down and a falling third, 0.85 s in all.
sox -n "${fmt[@]}" "$work/lost_1.wav" synth 0.2 triangle "$(note G4)" fade q 0.005 0.2 0.05 vol 0.45
sox -n "${fmt[@]}" "$work/lost_2.wav" synth 0.2 triangle "$(note E4)" fade q 0.005 0.2 0.05 vol 0.45
sox -n "${fmt[@]}" "$work/lost_3.wav" synth 0.45 triangle "$(note C4)-$(note A3)" fade q 0.005 0.45 0.3 vol 0.45
sox "$work"/lost_1.wav "$work"/lost_2.wav "$work"/lost_3.wav "$out/Lost.ogg" norm "$jingle_peak"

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
sox "${bars[@]}" "$out/BGM.ogg" norm "$music_peak"

for f in "$out"/*.ogg; do
  printf '%-14s %6.2f s %7d bytes\n' "$(basename "$f")" "$(soxi -D "$f")" "$(stat -c %s "$f")"
done
