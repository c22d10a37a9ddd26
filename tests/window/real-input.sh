#!/usr/bin/env bash
# Usage: xvfb-run real-input.sh WINDOW_PROBE
# A real window takes a real click and a real drag, pauses while it is hidden, and hears that it is ending.
set -euo pipefail

report=$(mktemp)
SDL_VIDEODRIVER=x11 "$1" >"$report" &
probe=$!
trap 'kill "$probe" 2>/dev/null || true; rm -f "$report"' EXIT

await() {
    for _ in $(seq 300); do
        grep -qx "$1" "$report" && return
        sleep 0.1
    done
    echo "The window never reported \"$1\", only:" >&2
    cat "$report" >&2
    exit 1
}

await ready
window=$(xdotool search --sync --name 'Window probe')

xdotool mousemove --window "$window" 100 50 click 1
await clicked

# The window is half as wide as the canvas, so these 200 pixels are 400 of its units.
xdotool mousemove --window "$window" 270 700 mousedown 1 \
    mousemove --window "$window" 270 600 mousemove --window "$window" 270 500 mouseup 1
await "dragged 400"

# There is no window manager to minimise it, but taking it off the screen looks the same to the game.
xdotool windowunmap --sync "$window"
await "paused 1"
xdotool windowmap --sync "$window"
await "resumed 1"

# Told to end, it pauses once more, as a phone's game would before it is stopped.
kill "$probe"
wait "$probe"
await "paused 2"
