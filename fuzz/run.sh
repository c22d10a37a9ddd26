#!/usr/bin/env bash
# Usage: run.sh [SECONDS] [FUZZER...]
# Installs what is missing, builds the fuzzers and runs each for that long, by default all for five minutes.
# Their corpora, logs and findings stay in build/fuzz/NAME.work. To replay a finding: build/fuzz/NAME FILE
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
fuzzers=("${@:2}")
((${#fuzzers[@]})) || mapfile -t fuzzers < <(basename -s .cpp fuzz/*.cpp)

scripts/install-packages.sh
scripts/install-packages.sh scripts/packages-fuzz.txt
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target data_assets
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz

fuzz() {
    local name=$1 seconds=$2 work=build/fuzz/$1.work assets=build/release/assets
    mkdir -p "$work/corpus"
    case $name in
    GameDataFuzzer) cp $assets/game_data.bytes "$work/corpus" ;;
    WeaponDataFuzzer) cp $assets/weapon_data.bytes "$work/corpus" ;;
    *) cp fuzz/seeds/"$name".* "$work/corpus" ;;
    esac
    local verdict=clean
    "build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$work/" "$work/corpus" \
        >"$work/log" 2>&1 || verdict="FAILED, see $work/log"
    echo "$name: $verdict: $(tail -n 1 "$work/log")"
    [[ $verdict == clean ]]
}

export -f fuzz
printf '%s\n' "${fuzzers[@]}" | xargs -P 3 -I{} bash -c "fuzz {} $seconds"
