#!/bin/bash
# Decodes the rendered sounds and fails on what a player would hear as a fault: measure.sh FILE...
set -euo pipefail

here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
song_levels=()
faults=0

# figure LABEL [EFFECT...]: one line of SoX's statistics on the decoded sound, with silence as -999.
figure() {
    sox "$work/sound.wav" -n "${@:2}" stats 2>&1 |
        sed -nE "s/-inf/-999/g; s/^$1 +([^ ]+).*/\1/p"
}

# expect CONDITION FAULT
expect() {
    awk "BEGIN { exit !($1) }" && return
    echo "$name $2 (wanted: $1)"
    faults=$((faults + 1))
}

check_song() {
    local level
    level=$(figure 'RMS lev dB' highpass -1 60 treble 4 1500)
    song_levels+=("$level")
    expect "$(soxi -D "$work/sound.wav") >= 30" "is too short"
    expect "$(figure 'RMS lev dB' trim 0 0.05) > $level - 25" "has a gap at its start"
    expect "$(figure 'RMS lev dB' trim -0.05) > $level - 25" "has a gap at its end"
}

for file in "$@"; do
    name=$(basename "$file" .ogg)
    sox "$file" "$work/sound.wav"
    peak=$(figure 'Pk lev dB')
    expect "$peak > -24" "is all but silent"
    expect "$peak < -0.2" "clips"
    if [[ -e $here/songs/$name.abc ]]; then
        check_song
    else
        expect "$(figure 'Pk lev dB' trim 0 0.01) > $peak - 36" "starts late"
    fi
done

name="The songs"
mapfile -t song_levels < <(printf '%s\n' "${song_levels[@]}" | sort -g)
expect "${song_levels[-1]} - (${song_levels[0]}) <= 3" "differ in loudness"
echo "$# sounds, $faults faults; the songs lie between ${song_levels[0]} and ${song_levels[-1]} dB"
((faults == 0))
