#!/usr/bin/env bash
# Usage: run.sh PLAYTEST SCRIPT...
# Plays the scripts in turn, each as a new launch of the same player's game.
# A script gives playtest its options in a line such as:  # options: --seed 7 --clock "2027-01-05 09:00:00"
set -euo pipefail
playtest=$1
shift

player=$(mktemp -d)
trap 'rm -rf "$player"' EXIT
for script in "$@"; do
    sed -n 's/^# options: //p' "$script" | xargs "$playtest" "$script" --data-dir "$player"
done
