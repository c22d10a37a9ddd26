#!/usr/bin/env bash
# Usage: soak.sh [SEEDS] [ACTIONS] [FIRST_SEED]
# Lets the random tapper loose on the sanitize build: ACTIONS for each of SEEDS seeds, by default 200,000 in all.
# Every other seed is a player with money to spend and most things open. JOBS says how many play at once.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-40} actions=${2:-5000} first=${3:-1}
export LSAN_OPTIONS="suppressions=$PWD/tests/leaks.supp:print_suppressions=0"

play() {
    local seed=$1 actions=$2 output
    if output=$(script "$seed" "$actions" | build/sanitize/playtest --seed "$seed" --workers 2 - 2>&1); then
        echo "seed $seed: $(tail -n 1 <<<"$output")"
    else
        echo "seed $seed FAILED: $(grep -v ' warning ' <<<"$output")"
        return 1
    fi
}

script() {
    if (($1 % 2 == 0)); then
        printf 'set save %s\n' 'GuideStep 300' 'enterGameNumber 9' 'coins 500000' 'diamonds 50000' \
            'endlessMaxLevel 20' 'unlockedMaps [1, 2, 3, 4, 5]' 'goldenBox 12' 'PiggyBankDimond 600'
    fi
    echo "tap-at-random $2"
}

export -f play script
seq "$first" $((first + seeds - 1)) | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c "play {} $actions"
