#!/usr/bin/env bash
# Runs the real executable in a real window. Usage: xvfb-run window_test.sh EXECUTABLE CASE
set -euo pipefail

game=$1
work=$(mktemp -d)
pid=
# What the game is started with, before its variables.
launcher=()
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$work"' EXIT
cd "$work"
unset WAYLAND_DISPLAY JAVA_TOOL_OPTIONS
# The Java VM and the GL driver keep their memory for the life of the process.
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*"
    tail -n 30 ./*.log
    exit 1
}

eventually() {
    for _ in {1..600}; do
        "$@" && return
        sleep 0.1
    done
    fail "timed out: $*"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Plovik$'); }

# start [VARIABLE=VALUE...]
start() {
    "${launcher[@]}" env "$@" "$game" --verbose 2>game.log &
    pid=$!
    eventually find_window
}

stop_with() {
    kill "-$1" "$pid"
    wait "$pid" || fail "exit status $? after SIG$1"
    pid=
}

# refused PATTERN COMMAND...: the command must fail with one line of the game's, which matches.
refused() {
    local status=0
    timeout 60 "${@:2}" 2>refusal.log || status=$?
    ((status == 1)) || fail "exit status $status of ${*:2}"
    [[ $(grep -c '^plovik: ' refusal.log) == 1 ]] && grep -q "$1" refusal.log || fail "no single line with '$1'"
}

# refused_in_one_line PATTERN COMMAND...: the same, with a name that holds ESC, CR, LF and 0xff shown as escapes.
refused_in_one_line() {
    refused "$@"
    [[ $(wc -l <refusal.log) == 1 ]] && grep -qF '\x1b[2J\r\n\xff' refusal.log || fail "not one line: $(cat -A refusal.log)"
}

# click X Y, in the game's 640 x 1136 points from the top left. The game is letterboxed in the window.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local shown_height=$((WIDTH * 1136 / 640 < HEIGHT ? WIDTH * 1136 / 640 : HEIGHT))
    xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 320) * shown_height / 1136)) \
        $((HEIGHT / 2 + ($2 - 568) * shown_height / 1136)) click 1
}

# The start button's left end, which no mode's button covers, then the gold mode, whose push is logged. Until the title
# is ready, both are lost, or the second opens the modes for the next try.
try_gold_mode() {
    click 190 790
    sleep 0.4
    click 384 760
    grep -q Push_SCENE_GAME_2 game.log
}

enter_game() {
    eventually try_gold_mode
    stop_with TERM
}

ClicksIntoAGame() {
    start
    enter_game
}

ClicksIntoAGameAfterAResize() {
    start
    xdotool windowsize --sync "$window" 900 450 windowmove "$window" 0 0
    enter_game
}

RunsUntilTerminated() {
    start
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((HEIGHT <= 768 && WIDTH < HEIGHT)) || fail "a window of ${WIDTH}x$HEIGHT does not suit the desktop"
    xdotool windowsize "$window" 700 400 mousemove --window "$window" 20 200 click 1
    # Without a window manager, unmapping is as near as it gets to minimising.
    xdotool windowunmap --sync "$window" windowmap --sync "$window"
    eventually grep -q PTOP_FG_JOB game.log
    refused 'data/plovik' "$game"
    stop_with TERM
    grep -q 'FRAMERATE 30' game.log || fail "the game was not launched"
    ! grep -E 'Failed to|Java cannot start' game.log || fail "the Java side was not reached"
}

PlaysWithoutJavaOrSound() {
    start JAVA_TOOL_OPTIONS=-XX:+NoSuchOption SDL_AUDIODRIVER=none
    stop_with INT
    grep -q '^plovik: Java cannot start' game.log || fail "no word of Java"
    grep -qiE '^plovik: .*(audio|sound) device' game.log || fail "no word of the sound device"
}

# "${without[@]}" FOLDER COMMAND...: runs the command, as this process, where the folder is seen empty. The command is
# root there, and the GL driver would try root's home for its cache.
without=(unshare --map-root-user --mount sh -c 'mount -t tmpfs hidden "$0" && XDG_CACHE_HOME=$PWD/cache exec "$@"')

# The files of the game that a player would copy, with the links among them followed: the sanitizers' build links the
# release build's assets.
copy_game() {
    local folder
    folder=$(dirname "$game")
    mkdir copy
    cp --recursive --dereference "$folder"/{pachinko,pachinko-replay,assets} "$folder"/*.so copy
}

# The files of the game's libraries that the running game has mapped: one for each library loaded once.
mapped_libraries() { sed -n 's|^[^/]*\(/.*/libplovik[_a-z]*\.so\)$|\1|p' "/proc/$pid/maps" | sort -u; }

PlaysFromACopy() {
    local build copy=$PWD/copy
    build=$(dirname "$game")
    copy_game
    "${without[@]}" "$build" true || fail "cannot hide the build folder"
    printf 'start\nwait 3\ntap 190 346\nwait 0.4\ntap 384 376\nwait 5\nstats\ntree\n' |
        "${without[@]}" "$build" copy/pachinko-replay --draw | grep -o '"\(missing\|scene\)":[^,]*' >replay.log
    [[ $(<replay.log) == '"missing":[]'$'\n''"scene":"play"' ]] || fail "the copy's replay tool did not play"

    game=$copy/pachinko launcher=("${without[@]}" "$build")
    start
    eventually try_gold_mode
    # The executable's and Java's loads are one.
    [[ $(mapped_libraries) == "$copy/libplovik.so"$'\n'"$copy/libplovik_engine.so" ]] ||
        fail "mapped: $(mapped_libraries)"
    stop_with TERM
    ! grep -E 'Failed to|Java cannot start' game.log || fail "the Java side was not reached"
}

# The loudness of the first two seconds after a sound begins. The arguments name the input, as for SoX.
loudness() { sox "$@" -n silence 1 1 0.05% pad 0 2 trim 0 2 stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'; }

has_recorded_seconds() { [[ -f sound.raw ]] && (($(stat --format=%s sound.raw) > $1 * 44100 * 4)); }

# heard MUSIC_LEVEL EFFECT_LEVEL ASSET GAIN: with those stored levels, the start is that asset at that gain.
heard() {
    local folder recorded expected
    folder=$(dirname "$game")
    rm -f sound.raw
    printf 'set BGM_VOLUME_LVL %s\nset SE_VOLUME_LVL %s\n' "$1" "$2" |
        "$folder/pachinko-replay" --data-dir "$XDG_DATA_HOME/plovik" >replay.log
    start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw
    eventually grep -q 'first frame' game.log
    eventually has_recorded_seconds $(($(stat --format=%s sound.raw) / (44100 * 4) + 6))
    stop_with TERM
    recorded=$(loudness --type s16 --rate 44100 --channels 2 sound.raw)
    expected=$(loudness --volume "$4" "$folder/assets/$3")
    echo "$3: recorded $recorded, expected $expected"
    awk "BEGIN { exit !($recorded > 0.95 * $expected && $recorded < 1.05 * $expected) }" || fail "not at its volume"
}

PlaysAtTheStoredVolumes() {
    heard 0 2 drum-japanese2.ogg 0.5
    heard 3 0 3000.ogg 0.8
}

RefusesABadStart() {
    "$game" --version | grep -q '^Plovik [0-9]' || fail "no version"
    refused 'nonsense' "$game" --nonsense
    refused 'WxH' "$game" --size 640x0
    refused 'no display' env -u DISPLAY "$game"
    refused 'OpenGL ES' env LIBGL_DRIVERS_PATH=/absent "$game"
    # The libraries come along, since the executable finds them beside it.
    mkdir lonely
    cp "$game" "$(dirname "$game")"/*.so lonely
    refused 'asset folder' "lonely/$(basename "$game")"
    # Too long for the store, and named with what could split a line or drive the terminal.
    local long=$work/$'\e[2J\r\n\xff'ゲーム replay
    replay=$(dirname "$game")/pachinko-replay
    for _ in {1..3}; do long+=/$(printf 'd%.0s' {1..200}); done
    refused_in_one_line 'ゲーム/d.* is too long for the store.*--data-dir' "$game" --data-dir "$long"
    refused_in_one_line 'ゲーム/d.* is too long for the store.*--data-dir' "$replay" --data-dir "$long"
    refused_in_one_line 'does not exist' "$replay" "$long"
}

"$2"
