# shellcheck shell=bash
# Buttons and the handle.

# Button click
ping 0 0 0.07 sine 1250/900
ping 0.035 -3 0.12 sine 1760
burst 0 -12 0.015 2000-7000
save butotn6 -21

# A ball enters the start pocket. It is heard all day, at a tenth of this volume: a round drop with no edge to it.
ping 0 0 0.08 sine 880/1320 fade h 0.003
save button26 -15

# Roulette tick
notes 0 0 woodblock 0 0.1 C5
ping 0 -4 0.16 triangle 1568
save button37 -18

# Locked
tone 0 0 0.08 square 196 lowpass 1400
tone 0.12 0 0.16 square 147 lowpass 1200
save enter8 -20

# Automatic launching on
notes 0 0 celesta 0.055 0.3 "G5 B5 D6 G6+B6"
ping 0 -10 0.35 sine 400/1600
save magic04 -18 reverb 40

# Automatic launching off
notes 0 0 vibraphone 0.08 0.2 "D6 B5 G5"
ping 0 -12 0.35 sine 900/300
save heal01 -19 reverb 30

# Swish out
whoosh 0 0 0.09 0.2 700/4200
save nc92880 -20

# Swish back
whoosh 0 0 0.05 0.24 3600/600
save nc92878 -20

# The shutter rattles along its rail and latches.
whoosh 0 -4 0.03 0.42 900/1700 tremolo 34 85
ping 0.36 0 0.14 sine 210/120
burst 0.36 -4 0.06 1200-6000
save nc145051 -19

# Heavy push button
burst 0 -3 0.03 900-6000
ping 0 0 0.25 sine 190/60 overdrive 12
ping 0.05 -8 0.09 square 520 lowpass 2500
save Onmtp-Click02-2 -15 reverb 25
