#!/usr/bin/env bash
# Usage: launch_time.sh [RUNS]
# Starts the real game under Xvfb, for a new player (who is taken to the first tutorial) and for one who has been
# taught (taken to the hall), and grabs the screen every few hundredths of a second. The first scene is the first grab
# that is bright again after the dark loading screen that follows the splash. Prints seconds from launch to it.
set -euo pipefail
cd "$(dirname "$0")/.."
self=$PWD/tools/launch_time.sh

# Grabs the screen until the first scene shows or 10 s pass, and prints the seconds to it.
grab() {
    local data=$1 frames=$2 start pid
    mkdir -p "$frames"
    start=$(date +%s%N)
    build/release/emberfield --data-dir "$data" >/dev/null 2>&1 &
    pid=$!
    while (((($(date +%s%N) - start) / 1000000) < 10000)); do
        xwd -root -silent >"$frames/$(printf %05d $((($(date +%s%N) - start) / 1000000))).xwd"
        sleep 0.02
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    python3 - "$frames" <<'PY'
import os, struct, sys
def brightness(path):
    data = open(path, 'rb').read()
    fields = struct.unpack('>25I', data[:100])
    pixels = data[fields[0] + fields[19] * 12:]
    width, height, stride = fields[4], fields[5], fields[12]
    samples = [pixels[y * stride + x * 4 + c] for y in range(0, height, 16) for x in range(0, width, 16) for c in range(3)]
    return sum(samples) / len(samples)
folder = sys.argv[1]
phase = 'black'
for name in sorted(os.listdir(folder)):
    level = brightness(os.path.join(folder, name))
    if phase == 'black' and level > 8: phase, splash = 'splash', name
    elif phase == 'splash' and level < 2: phase = 'loading'
    elif phase == 'loading' and level > 8:
        print(f"splash {int(splash[:5]) / 1000:.2f} s, first scene {int(name[:5]) / 1000:.2f} s")
        break
else:
    print("the first scene never showed")
PY
}

if [[ ${1:-} == --grab ]]; then
    grab "$2" "$3"
    exit
fi

runs=${1:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/taught"
printf 'set save GuideStep 300\nuntil shown HallPanel\n' | build/release/playtest --data-dir "$work/taught" - >/dev/null 2>&1
for run in $(seq "$runs"); do
    rm -rf "$work/new"
    echo "new player, run $run: $(xvfb-run -a -s '-screen 0 1280x1024x24' "$self" --grab "$work/new" "$work/frames-new-$run")"
    echo "taught player, run $run: $(xvfb-run -a -s '-screen 0 1280x1024x24' "$self" --grab "$work/taught" "$work/frames-taught-$run")"
done
