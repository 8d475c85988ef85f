# shellcheck shell=bash
# Stage effects: weather, shrine, swordplay and static.

# Electric crackle. The fades overlap when the loop is folded.
tone 0.004 0 2.1 sawtooth 100 highpass 500 overdrive 25 tremolo 13 70 fade t 0.1 -0 0.1
tone 0 0 2.1 whitenoise 0 sinc 2000-9000 tremolo 37 100 tremolo 8.5 80 fade q 0.1 -0 0.1
save_loop electricity1 -19 2

# Thunder
burst 0 -3 0.4 800-9000 tremolo 43 70
ping 0.02 0 2.6 brownnoise 0 lowpass 500 tremolo 9 50 overdrive 12
save magic-electron1 -13 reverb 60

# Flash
ping 0 0 0.5 triangle 1800/6000 tremolo 60 50
burst 0 -5 0.5 5000-14000
save Onmtp-Flash06-1 -16 reverb 50

# Short flourish
notes 0 0 koto 0.06 0.4 "D4 E4 G4 A4 B4 D5 E5 . A5+D5"
save Shortbridge02-2 -16 reverb 40

# Eerie swell
notes 0 0 tremolo 0.25 1.5 "C3+F#3 C#4 G4 G#5"
tone 0 -12 2 sine 880/1000 tremolo 6 70 fade q 0.02 -0 1
save horror02 -17 reverb 70

# Clappers
for at in 0 0.32; do
    notes $at 0 kit 0 0.1 claves
    ping $at -3 0.09 sine 1870
    burst $at -6 0.025 1500-7000
done
save hyoushigi1 -16 reverb 55

# Small bell
ping 0 0 1.4 sine 2640 tremolo 5 30
ping 0 -9 0.7 sine 7120
save small-bell02 -20 reverb 30

# Shrine bells
notes 0 0 kit 0.11 0.3 "jingles jingles jingles . jingles+triangle"
save nc129678 -18 reverb 50

# Stage sting
notes 0 0 shamisen 0.12 0.4 "E3+B3 F3+C4 . E3+B3+E4"
notes 0.36 -1 taiko 0 0.8 A3
notes 0.36 -4 shakuhachi 0 0.8 E5
save costume-drama1 -14 reverb 45

# step HERTZ: a heavy foot on a metal floor.
step() {
    ping 0 0 0.5 sine "$1/35" overdrive 15
    ping 0 -9 0.25 square $(($1 * 3)) bandpass 1100 2q
    burst 0 -6 0.15 200-3000
}

step 120
save robot-footstep1 -14 reverb 35
step 88
whoosh 0.15 -16 0.03 0.3 5000/3000
save robot-footstep2 -14 reverb 35

# steel AT DB SECONDS HERTZ: a blade rings.
steel() {
    ping "$1" "$2" "$3" sine "$4"
    ping "$1" $(($2 - 3)) "$3" sine $(($4 * 153 / 100))
    ping "$1" $(($2 - 6)) "$3" sine $(($4 * 231 / 100))
    burst "$1" "$2" 0.04 2500-12000
}

whoosh 0 0 0.12 0.08 2500/8000
steel 0.13 -5 0.8 3100
save iainuki1 -16 reverb 35
whoosh 0 0 0.04 0.2 6000/1200
steel 0.04 -9 0.35 2700
save katana-slash5 -15 reverb 25
whoosh 0 -8 0.03 0.35 5500/3000
steel 0.34 0 0.14 1900
save katana-storage1 -18
steel 0 -3 0.07 1500
steel 0.08 0 0.2 2200
save preparing-to-use-a-sword-1 -18
whoosh 0 0 0.07 0.13 600/2200
steel 0.17 -8 0.12 2450
save sword-gesture1 -18
whoosh 0 0 0.08 0.2 2200/450
save sword-swinging-1 -17
whoosh 0 0 0.03 0.25 4500/700
ping 0.05 -3 0.2 sine 170/60
save sword-slash4 -15
steel 0 0 0.7 2050
save sword-clash2 -15 reverb 40
steel 0 -2 0.3 2400
steel 0.11 0 0.9 1720
save sword-clash3 -15 reverb 40

# Breaking glass
burst 0 3 0.45 2500-13000 tremolo 57 70
for shard in 0.01:3900 0.07:4900 0.12:3300 0.2:5600 0.31:4400 0.45:6100; do
    steel "${shard%:*}" -9 0.16 "${shard#*:}"
done
save glass-break2 -15 reverb 30

# Wing beat
for at in 0 0.17 0.34; do whoosh $at 0 0.03 0.12 700/250; done
save wing1 -19

# A fan snaps open.
whoosh 0 -4 0.05 0.1 1500/3500 tremolo 70 95
burst 0.13 0 0.06 700-6000
save nc52293 -18

# Television off
burst 0 0 0.03 300-6000
ping 0 -5 0.35 sine 7800/900
ping 0 -6 0.15 sawtooth 60
save tv_off -18

tone 0 0 0.3 whitenoise 0 lowpass 9000
save sunaarasi_03SM -21
tone 0 0 0.5 whitenoise 0 lowpass 9000
save sunaarasi_05SM -21
tone 0 0 1 whitenoise 0 lowpass 9000
save sunaarasi_1SM -21
