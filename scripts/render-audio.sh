#!/bin/bash
# Renders the text in audio/ to levelled 16-bit WAV files. The same input always gives the same bytes.
#
#   render-audio.sh sounds RECIPES.sox OUTPUT_DIR
#   render-audio.sh jingle TUNE.abc OUTPUT.wav SOUNDFONT
#   render-audio.sh music  TUNE.abc OUTPUT.wav SOUNDFONT
#
# In a recipe file, "[name]" starts the clip name.wav. Each line below it is a layer,
# "START_SECONDS GAIN_DB SOX_EFFECTS...", and a last "= SOX_EFFECTS..." treats the mix of the layers.
# A piece of music states its length in a "% loop N bars" line.
set -euf -o pipefail
export LC_ALL=C

rate=44100
sound_level=-15 # dB RMS of a sound's loudest 50 ms
music_level=-21 # dB RMS of a whole piece
ceiling=-2      # dB that no sample exceeds
headroom=-12    # dB off every layer, so that neither filters nor mixing clip

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox() { command sox -R -V1 "$@"; }
fail() { echo "$source: $*" >&2; exit 1; }

# level INPUT OUTPUT STATISTIC TARGET_DB: brings a row of `sox stats` to the target, or as near as the ceiling allows.
level() {
    local gain
    # `stats` leaves the first quarter second out of its loudest 50 ms, hence the padding.
    gain=$(sox "$1" -n pad 0.3 0.05 stats 2>&1 | awk -v row="^$3" -v target="$4" -v ceiling=$ceiling '
        /^Pk lev dB/ { room = ceiling - $4 }
        $0 ~ row { gain = target - $4 }
        END { print (gain < room ? gain : room) }')
    sox -D "$1" -b 16 -e signed "$2" gain "$gain"
}

render_sounds() {
    local folder=$1 name="" layers=() finish="" first rest
    finish_clip() {
        [ -n "$name" ] || return 0
        [ ${#layers[@]} -gt 0 ] || fail "[$name] has no layers"
        local mix=()
        [ ${#layers[@]} -eq 3 ] || mix=(-m)
        sox "${mix[@]}" "${layers[@]}" "$work/mix.wav" highpass 30 $finish
        level "$work/mix.wav" "$folder/$name.wav" "RMS Pk dB" $sound_level
    }
    while read -r first rest; do
        case $first in
        "" | "#"*) ;;
        "["*"]") finish_clip; name=${first:1:-1} layers=() finish="" ;;
        =) finish=$rest ;;
        *)
            local layer="$work/layer${#layers[@]}.wav"
            sox -r $rate -c 1 -n -b 32 "$layer" ${rest#* } gain $((${rest%% *} + headroom)) pad "$first"
            layers+=(-v 1 "$layer")
            ;;
        esac
    done < <(tr -s ' ' <"$source")
    finish_clip
}

# Plays the tune into $work/tune.wav. abc2midi exits 0 even when a bar has the wrong length, so its words decide.
perform() {
    abc2midi "$source" -o "$work/tune.mid" >"$work/log" || fail "$(cat "$work/log")"
    if grep -E 'Error|Warning' "$work/log" >&2; then fail "the tune has mistakes"; fi
    # Without the two resets only the tune's own instruments are decoded, which makes this several times faster.
    echo "load \"$1\" 0" >"$work/setup"
    fluidsynth -niq -f "$work/setup" -o player.reset-synth=0 -o synth.dynamic-sample-loading=1 \
        -o synth.default-soundfont= -o synth.lock-memory=0 -o synth.reverb.level=0.6 -C0 \
        -r $rate -O float -F "$work/tune.wav" "$work/tune.mid" >/dev/null
}

loop_samples() {
    awk -F'[:/= ]' -v rate=$rate '
        /^% loop / { bars = $3 }
        /^M:/ { bar = $2 / $3 }
        /^Q:/ { wholeNotesPerMinute = $2 / $3 * $4 }
        END { if (!bars) exit 1; printf "%.0f", bars * bar / wholeNotesPerMinute * 60 * rate }' "$source"
}

kind=$1 source=$2 output=$3
case $kind in
sounds)
    render_sounds "$output"
    ;;
jingle)
    perform "$4"
    sox "$work/tune.wav" "$work/mix.wav" gain -n -3 reverse silence 1 0.01 -55d fade t 0.05 reverse
    level "$work/mix.wav" "$output" "RMS Pk dB" $sound_level
    ;;
music)
    length=$(loop_samples) || fail 'no "% loop N bars" line'
    perform "$4"
    # What still rings after the last bar is laid over the first, so the loop has no seam.
    sox "$work/tune.wav" "$work/tail.wav" trim "${length}s" fade t 0 0 0.2
    sox -m -v 1 "$work/tune.wav" -v 1 "$work/tail.wav" "$work/mix.wav" trim 0 "${length}s"
    level "$work/mix.wav" "$output" "RMS lev dB" $music_level
    ;;
*)
    fail "unknown kind '$kind'"
    ;;
esac
