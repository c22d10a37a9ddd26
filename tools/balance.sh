#!/usr/bin/env bash
# Measures the game's balance by letting playtest play it.
# Usage: tools/balance.sh [-v] [PLAYER:MAP[:LEVEL]]...        for example: new:meadow veteran:endless:30
#   -v      one line for each run as well
#   SEEDS   runs of each case (10), JOBS runs at once (3)
# Players: new (a fresh save), idle (a fresh save, never moving), regular (half the power-ups, first-level equipment,
# one skill) and veteran (all power-ups, last-level equipment, three skills). Odd and even seeds take different talents.
set -euo pipefail
playtest=${PLAYTEST:-$(dirname "$0")/../build/release/playtest}
seeds=${SEEDS:-10}
verbose=0
if [[ ${1:-} == -v ]]; then
    verbose=1
    shift
fi
(($#)) || set -- new:tutorial new:meadow idle:meadow regular:desert new:volcano veteran:volcano

# Wears the four pieces of the ember theme at that level, and equips the skills with those ids.
outfit() {
    local level=$1 slot=0 id
    shift
    for id in 101 111 121 131; do echo "set save unLockEquip.$id $level"; done
    echo "set save equipEquip [101,111,121,131]"
    for id; do echo "set save equipActiveSkill.$((slot++)) $id"; done
}

script() {
    local player=$1 map=$2 level=$3 seed=$4 play=autoplay second
    [[ $player != idle ]] || play=stand
    if [[ $map != tutorial ]]; then
        printf '%s\n' "set save GuideStep 300" "until shown HallPanel" "wait 2"
        case $player in
            new | idle) ;;
            regular) echo "set power-ups 0.5" && outfit 1 3010 ;;
            veteran) echo "set power-ups 1" && outfit 4 3010 3020 3030 ;;
            *) echo "unknown player $player" ;;
        esac
        printf '%s\n' "battle $map $level" "until shown ChooseWeaponsPanel"
        echo "tap ChooseWeaponsPanel.chooseWeaponItem$((seed % 2))"
    fi
    for ((second = 0; second < 480; ++second)); do printf '%s\n' "$play 1" "print state"; done
}

# Sums up a run's states, one a second. The backlog is the most seconds in a row with more commands than a frame runs.
measure() {
    awk -F '[{}:,"]+' -v seed="$1" '
        /^\{/ {
            for (i = 2; i < NF; i += 2) state[$i] = $(i + 1)
            if (state["time"] == time) next
            time = state["time"]
            if (!levelUp && state["level"] > 1) levelUp = time
            if (state["enemies"] > enemies) enemies = state["enemies"]
            if (state["fireCommands"] > commands) commands = state["fireCommands"]
            waiting = state["fireCommands"] > 30 ? waiting + 1 : 0
            if (waiting > backlog) backlog = waiting
        }
        END {
            print seed, state["won"] == "true", time, levelUp + 0, state["level"], state["kills"], state["gold"],
                enemies, commands + 0, backlog + 0
        }'
}

run() {
    script "$@" | "$playtest" --seed "$4" --workers 1 - 2>"$results/$4.log" | measure "$4" >"$results/$4.run"
}

# The columns are the wins, then least/mean/most over the runs.
summarize() {
    sort -n "$results"/*.run | awk -v name="$1" -v verbose="$verbose" '
        verbose { printf "  seed %-15d%-7s", $1, $2 ? "won" : "lost"; for (i = 3; i <= NF; ++i) printf "%-16d", $i; print "" }
        {
            wins += $2
            for (i = 3; i <= NF; ++i) {
                sum[i] += $i
                if (NR == 1 || $i < least[i]) least[i] = $i
                if ($i > most[i]) most[i] = $i
            }
        }
        END {
            printf "%-22s%-7s", name, wins "/" NR
            for (i = 3; i <= NF; ++i) printf "%-16s", sprintf("%.0f/%.0f/%.0f", least[i], sum[i] / NR, most[i])
            print ""
        }'
}

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
printf '%-22s%-7s' case wins
printf '%-16s' seconds "first level-up" level kills gold "most enemies" "most commands" "backlog seconds"
echo
for case; do
    IFS=: read -r player map level <<<"$case"
    for ((seed = 1; seed <= seeds; ++seed)); do
        while (($(jobs -rp | wc -l) >= ${JOBS:-3})); do wait -n || true; done
        { run "$player" "$map" "$level" "$seed" || mv "$results/$seed.log" "$results/failed"; } &
    done
    wait
    if [[ -e $results/failed ]]; then
        tail "$results/failed" >&2
        exit 1
    fi
    summarize "$case"
done
