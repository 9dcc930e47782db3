#!/usr/bin/env bash
# Runs inside xvfb-run: starts the real program in its window on level 1,
# drags across the window with synthetic X mouse events, then asks it to quit
# as a desktop does (SIGTERM, which SDL turns into a quit event).
#   drag_in_window.sh APP DATA_DIR
set -euo pipefail
app=$1
data=$2
unset SDL_VIDEODRIVER  # the x11 driver of the virtual display, not offscreen
export SDL_AUDIODRIVER=dummy

"$app" --data-dir "$data" --level 1 --seed 11 &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true' EXIT

# The game is up once its first frame is shown (the log says so).
for _ in $(seq 1 300); do
  grep -q "first frame shown" "$data/spindrop.log" 2>/dev/null && break
  kill -0 $pid || exit 1
  sleep 0.1
done
window=$(xdotool search --sync --name '^Spindrop$' | head -1)

# The level opens with a hint card; its OK button is at (360, 775) from the
# window's top left in a 720 x 1280 window (the card is laid out for
# 1080 x 1920 and scaled by the canvas to the window). Press and release a moment
# apart so they land in different frames even on a busy machine; the card
# takes half a second of game time to go.
xdotool mousemove --window "$window" 360 775 mousedown 1
sleep 0.2
xdotool mouseup 1
sleep 2

# Press left of the middle, move right in steps (one or more frames each),
# release: one finger dragging sideways.
xdotool mousemove --window "$window" 160 900 mousedown 1
for x in 200 240 280 320 360 400 440 480 520 560; do
  sleep 0.05
  xdotool mousemove --window "$window" "$x" 900
done
sleep 0.1
xdotool mouseup 1
sleep 0.3

kill -TERM $pid
trap - EXIT
wait $pid
