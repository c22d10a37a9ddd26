#!/usr/bin/env bash
# Usage: frame_times.sh [PLAYTEST_OPTIONS...]
# Plays a late wave with drawing on the machine's GL driver (Mesa's software rasteriser where there is no GPU), prints
# the frame times of each moment as JSON lines, then the process's peak memory. Without a display it draws off screen.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -n ${DISPLAY:-} ]] || export SDL_VIDEODRIVER=offscreen
/usr/bin/time -v build/release/playtest --seed 3 "$@" tools/measure/late_wave.play 2>/tmp/frame_times.$$ |
    grep -E '^\{"(measure|scene|resident|peak)'
status=${PIPESTATUS[0]}
grep -E 'Maximum resident|Elapsed' /tmp/frame_times.$$ | sed 's/^\s*//'
((status == 0)) || grep -v ' warning ' /tmp/frame_times.$$ >&2
rm -f /tmp/frame_times.$$
exit "$status"
