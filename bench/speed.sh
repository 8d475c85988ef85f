#!/usr/bin/env bash
# Prints the game's speed beside its targets: the release build at 640x1136, on this machine's OpenGL.
# With --builds it also times a clean build and .ci/run in a fresh clone, without the compiler cache.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

row() { printf '| %-58s | %-22s | %-22s |\n' "$@"; }
now_ms() { echo $((${EPOCHREALTIME//[.,]/} / 1000)); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Runs under a display of its own. Without a window manager, unmapping is as near as it gets to minimising.
measure_window() {
    local start pid before idle_seconds=20
    start=$(now_ms)
    SDL_AUDIODRIVER=dummy "$root/build/release/pachinko" --verbose --data-dir "$work" 2>"$work/log" &
    pid=$!
    until grep -qs 'first frame' "$work/log"; do
        kill -0 "$pid" 2>/dev/null || { cat "$work/log" >&2 && return 1; }
        sleep 0.01
    done
    row "start of the executable to its first frame" "$(($(now_ms) - start)) ms" "1000 ms"

    sleep 3
    xdotool search --name '^Plovik$' windowunmap --sync
    sleep 1
    before=$(cpu_ticks "$pid")
    sleep "$idle_seconds"
    row "CPU while minimised" \
        "$(awk "BEGIN { printf \"%.2f %%\", ($(cpu_ticks "$pid") - $before) * 100 / $(getconf CLK_TCK) / $idle_seconds }")" \
        "under 1 %"
    kill "$pid"
    wait "$pid"
}

seconds_of() {
    local start=$SECONDS
    CCACHE_DISABLE=1 "$@" >"$work/build.log" 2>&1 || { tail "$work/build.log" >&2 && return 1; }
    echo $((SECONDS - start))
}

measure_builds() {
    local build_seconds ci_seconds
    git clone --quiet "$root" "$work/clone"
    build_seconds=$(seconds_of "$work/clone/play.sh" --build-only)
    ci_seconds=$(seconds_of "$work/clone/.ci/run")
    row "clean build with assets; .ci/run from nothing" "$build_seconds; $((build_seconds + ci_seconds)) s" "300; 1200 s"
}

if [[ ${1-} == --window ]]; then
    measure_window
    exit
fi

install_packages
build release
for measure in scenes idle memory; do "$root/build/release/pachinko-speed" "$measure"; done
env -u WAYLAND_DISPLAY xvfb-run --auto-servernum "--server-args=-screen 0 1280x1400x24" "${BASH_SOURCE[0]}" --window
[[ ${1-} != --builds ]] || measure_builds
