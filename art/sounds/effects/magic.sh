# shellcheck shell=bash
# Sparkles, charge-ups and power cuts.

notes 0 0 glockenspiel 0.04 0.3 "C5 E5 G5 A5 C6 D6 E6 G6 A6 C7"
whoosh 0 -16 0.35 0.5 5000/11000
save nc85188 -16 reverb 55

notes 0 0 celesta 0.045 0.3 "D7 B6 A6 F#6 E6 D6 B5 A5 F#5 D5"
notes 0 -10 kit 0 1 belltree
save nc85189 -16 reverb 55

# charge SECONDS WAVE HERTZ FLUTTER: power gathering.
charge() {
    tone 0 -2 "$1" "$2" "$3" lowpass 5000 tremolo "$4" 70
    whoosh 0 -4 "$1" 0.15 500/5000
}

charge 0.6 sine 160/1100 18
notes 0.6 0 crystal 0 0.4 C#6+G#6
save qigong1 -14 reverb 50 fade t 0 1.8 1

charge 0.45 sawtooth 70/700 40
whoosh 0.45 2 0.02 0.7 4000/400
save hassin -14 reverb 40

charge 0.3 square 220/880 30
notes 0.3 2 chimes 0 0.6 A4+E5
save union1 -14 reverb 45

charge 0.4 triangle 330/2000 25
notes 0.4 2 orchestrahit 0.11 0.1 "B4 E5"
save union2 -14 reverb 45

notes 0 0 saw 0.045 0.05 "D4 A4 D5 E4 B4 E5 F#4 C#5 F#5 A5"
charge 0.45 sine 300/1500 50
notes 0.45 1 glockenspiel 0 0.5 D6+A6
save union3 -14 reverb 45

# power_cut SECONDS WAVE HERTZ: a snap, and a whine that falls away.
power_cut() {
    burst 0 -2 0.02 1000-10000
    ping 0 0 "$@" lowpass 7000
    ping 0.01 -4 0.2 sine 120/40
}

power_cut 0.3 sine 5200/90
save PUCHUN_3 -13
power_cut 0.45 sawtooth 3000/50
save PUCHUN_4 -13
power_cut 0.22 square 4200/200
ping 0.05 -18 0.7 sine 6200
save PUCHUN_5 -13
power_cut 0.7 triangle 2400/35
save PUCHUN_6 -13 tremolo 45 60

# Crystal chime
notes 0 0 tinklebell 0.05 0.6 "B5 F#6 C#6 B6"
notes 0 -3 crystal 0 0.6 B5+F#6
burst 0 -12 0.3 6000-14000
save magic-ice3 -16 reverb 70

# Glitter
notes 0 0 celesta 0.1 0.3 "E6 B6 G#6 E7 C#7 F#6 B6 G#6 F#7 C#7 E6 G#6 E7 B6 F#6 C#7 G#6 E7 F#6 B6"
notes 0.05 -7 glockenspiel 0.25 0.3 "B6 E6 G#6 C#7 F#6 B6 E7 G#6"
save_loop shine4 -19 2 reverb 70
