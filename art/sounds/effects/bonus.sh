# shellcheck shell=bash
# The bonus: its alarm, its monsters, the capsule and the roulette's verdict.

# Candy-rush alarm
for at in 0 0.45 0.9 1.35; do
    tone $at -2 0.3 sawtooth 587/1175 lowpass 4500
    tone $at -5 0.3 square 740/1480 lowpass 4500
    notes $at -4 kit 0 0.3 kick+bell
done
notes 1.8 2 brass 0 0.6 D4+A4+D5+F#5
notes 1.8 -4 kit 0 1 crash
save nc96621_LVL6 -12 reverb 45

# croak AT SECONDS PULSES THROAT: slow pulses ringing in a throat of that many hertz.
croak() {
    tone "$1" 0 "$2" sawtooth "$3" bandpass "$4" 4q overdrive 18 fade q 0.02 -0 0.12
    tone "$1" -5 "$2" sawtooth "$3" bandpass $(($4 * 5 / 2)) 6q fade q 0.02 -0 0.12
    tone "$1" -14 "$2" sine 95/60 tremolo 24 80 fade q 0.02 -0 0.12
}

croak 0 0.28 42/62 420
croak 0.36 0.95 66/30 330
save nc120316_LVL4 -12 reverb 55

croak 0 0.18 50/75 560
croak 0.24 0.18 50/75 500
croak 0.48 0.55 80/38 440
save nc135149 -13 reverb 45

voice 0 0 "oaaaou:1300:G1,D2,C2,E1" overdrive 25 tremolo 31 60
whoosh 0 -6 0.2 1.1 900/300
save monster2 -12 reverb 55

# The capsule is caught,
whoosh 0 0 0.06 0.1 1200/3800
notes 0.13 -1 woodblock 0 0.1 G4
save Motion-Swish02-1 -18

# popped,
ping 0 0 0.11 sine 260/1500
burst 0 -8 0.02 800-5000
save Motion-Pop26-1 -16 reverb 20

# revealed
notes 0 -3 harp 0.03 0.5 "F4 A4 C5 F5 A5 C6"
notes 0.2 0 brass 0 0.45 F4+A4+C5+F5
notes 0.2 -2 glockenspiel 0.08 0.5 "F6 A6 C7"
save nc79063 -14 reverb 50

# and put away.
notes 0 0 marimba 0.08 0.2 "A5 E6"
notes 0.08 -7 celesta 0 0.25 E6
save decision20 -18 reverb 25

# Triumph
notes 0 0 trumpet 0.09 0.08 "F4+A4 A4+C5 C5+F5 . A4+E5 C5+G5"
notes 0.58 2 brass 0 0.9 F3+F4+C5+F5+A5
notes 0.58 -4 kit 0 1.5 crash+kick
notes 0.58 -5 glockenspiel 0.06 0.4 "F6 C6 A6 F6 C7 A6"
save nc78737 -12 reverb 50

# Shrug
notes 0 0 bassoon 0.17 0.12 "G3 E3 . A3"
notes 0 -4 pizzicato 0.17 0.12 "G4 E4 . A4"
ping 0.51 -8 0.3 sine 440/620
save nc158187 -16 reverb 25

# Dismay
notes 0 0 piano 0.3 0.9 "F#4+C5 C2+C3+Eb3+F#3"
ping 0.3 -6 1.2 triangle 700/140 tremolo 7 60
save nc78786 -15 reverb 45
