#!/usr/bin/env bash
# Measures what the game costs in its real window, on a virtual X display
# (xvfb-run, Mesa's software GL): "play" plays level 1, turning the tower
# with synthetic drags; "shell" runs the start screen into the home screen
# untouched. It prints the frames a second and the process's CPU time per
# frame (every thread: the GL driver renders on threads of its own), over
# the whole run, start-up included, from the log's frame count and the
# kernel's CPU accounting; then the program's own lines on its pacing and
# frame times, and the same figures since the last scene loaded (the home
# screen, or the level) without the start-up. Pin it to fixed cores and compare runs as ratios (the
# machines are shared and noisy). With --unpaced the program runs without
# its frame pacer, every frame as soon as the last one is shown.
#
#   taskset -c 8,9 bash tools/measure_frame_cpu.sh [--unpaced] [play|shell] [seconds] [program]
#
# The program defaults to build/release/app/spindrop (bash tools/play.sh
# builds it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pacing=()
if [ "${1:-}" = --unpaced ]; then
  pacing=(--unpaced)
  shift
fi
what=${1:-play}
seconds=${2:-20}
app=${3:-"$root/build/release/app/spindrop"}
case "$what" in
  play) arguments=(--level 1) ;;
  shell) arguments=() ;;
  *)
    echo "measure_frame_cpu: play or shell, not '$what'" >&2
    exit 2
    ;;
esac
if [ "${MEASURE_IN_DISPLAY:-}" != 1 ]; then
  export MEASURE_IN_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1400x24" bash "$0" "${pacing[@]}" "$what" "$seconds" "$app"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

started=$EPOCHREALTIME
"$app" --data-dir "$data" --seed 11 "${pacing[@]}" "${arguments[@]}" &
pid=$!
for _ in $(seq 1 300); do
  grep -q "first frame shown" "$data/spindrop.log" 2>/dev/null && break
  sleep 0.1
done
if [ "$what" = shell ]; then
  sleep "$seconds"
else
  window=$(xdotool search --sync --name '^Spindrop$' | head -1)
  # The level's hint card: its OK button (see tests/app/drag_in_window.sh).
  xdotool mousemove --window "$window" 360 775 mousedown 1
  sleep 0.2
  xdotool mouseup 1
  # Drags of alternating direction, one a second: the tower turns, the
  # ball drops through gaps and rings break.
  end=$((SECONDS + seconds))
  direction=1
  while [ $SECONDS -lt $end ]; do
    xdotool mousemove --window "$window" 360 900 mousedown 1
    for step in 1 2 3 4 5; do
      sleep 0.04
      xdotool mousemove --window "$window" $((360 + direction * step * 30)) 900
    done
    xdotool mouseup 1
    direction=$((-direction))
    sleep 0.7
  done
fi

# utime and stime of the whole process, in clock ticks.
read -r -a stat <"/proc/$pid/stat"
ticks=$((stat[13] + stat[14]))
stopped=$EPOCHREALTIME
kill -TERM $pid
wait $pid
frames=$(sed -n 's/.*windowed frame time (events to swap): \([0-9]*\) frames.*/\1/p' "$data/spindrop.log")
awk -v ticks="$ticks" -v hz="$(getconf CLK_TCK)" -v frames="$frames" -v from="$started" -v to="$stopped" 'BEGIN {
  cpu = ticks / hz
  wall = to - from
  printf "%d frames in %.1f s: %.1f frames a second, %.2f ms CPU a frame (%.2f cores busy)\n",
         frames, wall, frames / wall, cpu / frames * 1e3, cpu / wall
}'
grep -E "frame pac|no vsync|windowed CPU time|windowed frame time|windowed since" "$data/spindrop.log" || true
