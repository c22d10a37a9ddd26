#!/usr/bin/env bash
# Usage: command-line.sh EMBERFIELD
# What the game's executable says when it cannot start.
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
failures=0

# expect STATUS WORDS COMMAND...: the command ends with that status, and its last line has those words.
expect() {
    local status=$1 words=$2 said
    shift 2
    said=$(timeout 60 "$@" --data-dir "$scratch/player" 2>&1)
    if [ $? -ne "$status" ] || [[ ${said##*$'\n'} != *"$words"* ]]; then
        echo "$*: expected status $status and \"$words\", but it said: $said"
        failures=1
    fi
}

cp "$game" "$scratch/alone"
echo '<fontconfig/>' > "$scratch/no-fonts.conf"

expect 0 "Emberfield 1." "$game" --version
expect 1 "540x960" "$game" --size wide
expect 1 "files are missing" "$scratch/alone"
expect 1 "fonts-noto-cjk" env FONTCONFIG_FILE="$scratch/no-fonts.conf" "$game"
expect 1 "no display" env -u SDL_VIDEODRIVER -u DISPLAY WAYLAND_DISPLAY=none "$game"
expect 1 "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$game"

for file in game_data.bytes game_data.json; do
    rm -rf "$scratch/assets"
    cp -rs "$(realpath "$(dirname "$game")")/assets" "$scratch/assets"
    rm "$scratch/assets/$file"
    echo '{' > "$scratch/assets/$file"
    expect 1 "files are damaged" "$scratch/alone"
done
exit $failures
