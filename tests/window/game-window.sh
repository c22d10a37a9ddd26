#!/usr/bin/env bash
# Usage: xvfb-run game-window.sh EMBERFIELD
# The game itself, in a real window: a new player's first ride is a real key press, which ends the tutorial's first
# lesson, and the game ends cleanly when it is told to, with that lesson saved.
set -euo pipefail

game=$1
player=$(mktemp -d)
log=$(mktemp)
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$game" --data-dir "$player" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$player" "$log"' EXIT

# await TEXT: waits until the saved document holds that text.
await() {
    for _ in $(seq 600); do
        grep -qF "$1" "$player/save.json" 2>/dev/null && return
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "The save never held $1. The game said:" >&2
    cat "$log" >&2
    exit 1
}

window=$(xdotool search --sync --name '^Emberfield')
await '"GuideStep":0'
sleep 1

# Rides to the right for a second, as a player would.
xdotool windowfocus --sync "$window" keydown d sleep 1 keyup d
await '"GuideStep":100'

kill -TERM "$pid"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
status=0
wait "$pid" || status=$?
if ((status != 0)); then
    echo "The game ended with status $status. It said:" >&2
    cat "$log" >&2
    exit 1
fi
grep -qF '"GuideStep":100' "$player/save.json"
