#!/bin/bash
# Renders one source into Ogg Vorbis: studio.sh SOUND_STUDIO OUTPUT_FOLDER song|jingle|effects SOURCE
# shellcheck disable=SC2317  # The recipes call most of these functions.
set -euo pipefail

studio=$1 output=$2 kind=$3 source=$4
raw=(-t f32 -r 44100 -c 2)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()

# Repeatable noise and no dither: the same source always gives the same bytes.
sox() { command sox -R -D -V1 "$@"; }

encode() {
    sox "${raw[@]}" - -t s16 -L - | oggenc --quiet --raw --quality 4 --serial 1 --output "$work/sound.ogg" -
    mv "$work/sound.ogg" "$output/$1.ogg"
}

render_score() {
    # abc2midi only warns of a bar of the wrong length, and that would put the melody out of step with the band.
    if ! abc2midi "$source" -NGUI -o "$work/melody.mid" &>"$work/log" || grep -qiE 'warning|error' "$work/log"; then
        cat "$work/log" >&2
        exit 1
    fi
    midi2abc -f "$work/melody.mid" -midigram |
        "$studio" "$kind" "$source" "$(dirname "$0")/grooves.txt" >"$work/music"
    encode "$(basename "$source" .abc)" <"$work/music"
}

# An effect is a stack of layers. Each starts AT so many seconds, peaks at DB, and may end in SoX effects.

# layer AT DB [EFFECT...]: whatever was last recorded.
layer() {
    local file="$work/layer${#layers[@]}.sox"
    sox "${raw[@]}" "$work/take" "$file" "${@:3}" gain -n "$(($2 - 18))" pad "$1"
    layers+=("$file")
}

# tone AT DB SECONDS WAVE HERTZ [EFFECT...]: a steady wave. HERTZ may sweep, as in 200/800.
tone() {
    local from=${5%/*} to=${5#*/} pitch=("$5")
    # SoX can sweep only a sine wave downwards, so a falling sweep is a rising one played backwards.
    if ((from > to)); then pitch=("$to/$from" reverse); fi
    sox -r 44100 -c 2 -n "${raw[@]}" "$work/take" synth "$3" "$4" "${pitch[@]}" vol 0.2
    layer "$1" "$2" "${@:6}" fade t 0.001 -0 0.004
}

# ping AT DB SECONDS WAVE HERTZ [EFFECT...]: a wave that is struck and dies away.
ping() { tone "$@" fade t 0 -0 "$3" fade t 0 -0 "$3" fade t 0 -0 "$3"; }

# burst AT DB SECONDS BAND [EFFECT...]: noise that is struck and dies away. BAND is in hertz, as in 500-4000.
burst() { ping "$1" "$2" "$3" whitenoise 0 sinc "$4" "${@:5}"; }

# whoosh AT DB RISE FALL HERTZ [EFFECT...]: a rush of air that swells, fades, and sweeps as HERTZ does.
whoosh() {
    local seconds
    seconds=$(awk "BEGIN { print $3 + $4 + 0.001 }")
    # Multiplying low noise by a sine wave moves its band up to the sine's pitch.
    tone "$1" "$2" "$seconds" pinknoise 0 lowpass 700 synth "$seconds" sine fmod "$5" fade t "$3" -0 "$4" "${@:6}"
}

# notes AT DB INSTRUMENT STEP HOLD "C5 . E5+G5" [EFFECT...]: a phrase on the sound font.
notes() {
    "$studio" notes "${@:3:4}" >"$work/take"
    layer "$1" "$2" "${@:7}"
}

# voice AT DB SYLLABLES [EFFECT...]: see studio/voice.h.
voice() {
    "$studio" voice "$3" >"$work/take"
    layer "$1" "$2" "${@:4}"
}

mix_down() {
    local inputs=(-v 1 "$work/silence.sox") file # SoX refuses to mix a single file.
    sox -r 44100 -c 2 -n "$work/silence.sox" trim 0 0.01
    for file in "${layers[@]}"; do inputs+=(-v 1 "$file"); done
    sox -m "${inputs[@]}" "${raw[@]}" "$work/mix" pad 0 2 "$@"
    layers=()
}

# save NAME LOUDNESS [EFFECT...]: mixes the layers so far into one effect.
save() {
    mix_down "${@:3}"
    "$studio" effect "$2" <"$work/mix" >"$work/master"
    encode "$1" <"$work/master"
}

# save_loop NAME LOUDNESS SECONDS [EFFECT...]: the same, with all that sounds after SECONDS folded into the start.
save_loop() {
    mix_down "${@:4}"
    "$studio" loop "$2" "$3" <"$work/mix" >"$work/master"
    encode "$1" <"$work/master"
}

if [[ $kind == effects ]]; then
    # shellcheck source=/dev/null
    source "$source"
else
    render_score
fi
