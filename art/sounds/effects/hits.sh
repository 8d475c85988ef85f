# shellcheck shell=bash
# The reels, and the sounds that promise and confirm a hit.

notes 0 0 taiko 0 1 G3 highpass 70
ping 0 -5 0.45 triangle 170/110
burst 0 -9 0.04 500-3500
save drum-japanese1 -13 reverb 35

# Reel stop
notes 0 0 taiko 0 0.4 E4 highpass 100
ping 0 -3 0.25 triangle 280/170
burst 0 -6 0.03 900-5000
save drum-japanese2 -14 reverb 20

# whoop AT SECONDS FROM TO: one cry of a siren. A detuned twin makes it shimmer and a fifth makes it bite.
whoop() {
    tone "$1" -3 "$2" sawtooth "$3/$4" lowpass 6000
    tone "$1" -5 "$2" triangle "$(($3 * 101 / 100))/$(($4 * 101 / 100))"
    tone "$1" -10 "$2" sine "$(($3 * 3 / 2))/$(($4 * 3 / 2))"
}

# summit AT HERTZ CHORD: the trembling note on which a siren lands.
summit() {
    ping "$1" -2 1.3 triangle "$2" tremolo 22 70
    notes "$1" -4 glockenspiel 0 0.8 "$3"
    notes "$1" -8 kit 0 1 crash
}

# boom AT DB SECONDS
boom() {
    ping "$1" "$2" "$3" sine 130/32 overdrive 10
    burst "$1" "$(($2 - 4))" "$3" 60-900
}

siren_hall=(echo 1 0.7 110 0.3 reverb 45)

whoop 0 0.32 420 2093
summit 0.32 2093 C6+G6
save NEO_KYUIN01 -12 "${siren_hall[@]}"

whoop 0 0.2 500 1760
whoop 0.23 0.3 560 2349
summit 0.53 2349 D6+A6
save NEO_KYUIN02 -12 "${siren_hall[@]}"

whoop 0 0.17 520 1661
whoop 0.19 0.17 620 1976
whoop 0.38 0.3 700 2637
summit 0.68 2637 E6+G#6+B6
save NEO_KYUIN03 -11 "${siren_hall[@]}"

boom 0 -2 0.7
whoop 0 0.6 180 1900
for at in 0.62 0.72 0.82; do whoop $at 0.09 1400 2794; done
summit 0.92 2794 F6+A6+C7
save NEO_KYUIN04 -11 "${siren_hall[@]}"

from=400
for at in 0 0.15 0.3 0.45 0.6; do
    whoop $at 0.14 $from $((from * 3))
    from=$((from * 6 / 5))
done
whoop 0.75 0.45 500 3136
summit 1.2 3136 G6+B6+D7
boom 1.2 -2 1
notes 1.2 0 brass 0 0.7 G3+D4+G4+B4+D5
save NEO_KYUIN05 -10 "${siren_hall[@]}"

# The deep impact of a hit
boom 0 0 1.8
notes 0 -2 orchestrahit 0 0.5 C3+C4+G4
notes 0 -3 taiko 0 1 C4
notes 0 -8 kit 0 2 crash
save se_title_impact_10 -11 overdrive 16 reverb 60

# metal HERTZ SECONDS: a struck bar, whose partials (in per cent) are no harmonic series.
metal() {
    local partial level=0
    for partial in 100 147 209 276 393 540; do
        ping 0 $level "$2" sine $(($1 * partial / 100))
        level=$((level - 2))
    done
    burst 0 2 0.07 1500-11000
}

metal 620 1.5
boom 0 3 0.6
save se_title_metal_03 -12 reverb 55
metal 930 1.3
notes 0 4 orchestrahit 0 0.3 A4
save se_title_metal_04 -12 echo 1 0.7 140 0.35 reverb 50
metal 370 1.9
notes 0 3 kit 0 1.5 china+kick
save se_title_metal_05 -12 flanger reverb 55
metal 1240 0.3
save se_title_metal_03_s -17
metal 1560 0.26
save se_title_metal_04_s -17
metal 990 0.34
save se_title_metal_05_s -17

# White flash
burst 0 -2 1.1 3000-13000 flanger 0 4 50 71 1.5
ping 0 -3 0.3 sawtooth 900/5200
notes 0 0 crystal 0 0.7 E5+B5+E6
save nc107741 -13 reverb 60
