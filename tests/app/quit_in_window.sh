#!/usr/bin/env bash
# Runs inside xvfb-run: starts the real program in its window, waits for the
# home screen, presses Escape (the back key: the exit confirmation) and taps
# the confirmation's exit button; the program is to end by itself.
#   quit_in_window.sh APP DATA_DIR
set -euo pipefail
app=$1
data=$2
unset SDL_VIDEODRIVER  # the x11 driver of the virtual display, not offscreen
export SDL_AUDIODRIVER=dummy

"$app" --data-dir "$data" --seed 11 &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true' EXIT

# Waits until the log has the line, or fails.
await() {
  for _ in $(seq 1 600); do
    grep -q "$1" "$data/spindrop.log" 2>/dev/null && return 0
    kill -0 $pid || exit 1
    sleep 0.1
  done
  echo "never logged: $1" >&2
  exit 1
}

await "first frame shown"
window=$(xdotool search --sync --name '^Spindrop$' | head -1)
await "loaded scene MainScene"
await "parame: 3 "  # the home panel asks for its background: it is up
sleep 1
xdotool key --window "$window" Escape
await "host: ADShowNative(101)"  # the exit confirmation comes in
sleep 1

# The confirmation's exit button, at (237, 760) from the window's top left
# in a 720 x 1280 window (laid out for 1080 x 1920, scaled by the canvas).
xdotool mousemove --window "$window" 237 760 mousedown 1
sleep 0.2
xdotool mouseup 1

for _ in $(seq 1 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
trap - EXIT
wait $pid
