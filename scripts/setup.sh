# Shared by play.sh, test.sh and .ci/run: installs what is missing, and builds. To be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
extra_packages=()

# Whether the build tools can take the checkout's path. javac reads a name that is not UTF-8 as another. CMake takes
# quotes, backslashes, ; # and the characters of patterns and generator expressions for its own syntax, Ninja takes |,
# and the compiler cache $. A compiler's list of dependencies splits at any whitespace but a plain space.
buildable_path() {
    printf '%s' "$1" | iconv --from-code=UTF-8 --to-code=UTF-8 >/dev/null 2>&1 &&
        [[ $1 != *[$'\t\n\v\f\r'\"\\#\;\$\[\]\<\>\*\?\|]* ]]
}

# Stops, with one line that says why, before anything is installed or built.
refuse_unbuildable_checkout() {
    local path
    path=$(cd "$root" && pwd -P)
    buildable_path "$path" && return
    printf 'Plovik cannot be built in %q, since the build tools cannot take its name. Clone or move it into a folder %s\n' \
        "$path" 'whose path is UTF-8, without tab, CR, LF or any of " \ # ; $ [ ] < > * ? |' >&2
    exit 1
}

refuse_unbuildable_checkout

# A script that needs more than everyone does names it in extra_packages.
required_packages() {
    printf '%s\n' "${extra_packages[@]}" | cat - "$root/scripts/packages.txt" |
        sed -e 's/#.*//' -e '/^[[:space:]]*$/d' | sort -u
}

missing_packages() {
    dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p' | sort -u | comm -13 - <(required_packages)
}

is_debian() {
    grep -qs '^ID=debian$' /etc/os-release
}

install_packages() {
    if ! is_debian; then
        # Package names differ elsewhere, so the list is shown until a build has been configured.
        [[ -f $root/build/release/build.ninja ]] ||
            echo "Plovik needs this system's equivalents of these Debian packages:" $(required_packages) >&2
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Install these packages as root, then try again: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # One unreachable source need not stop the installation.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}" </dev/null >&2
}

# configured_here PRESET: whether the preset's build folder was configured for this checkout where it is now. CMake
# keeps both folders in its cache, and cannot build once the checkout has moved.
configured_here() (
    export LC_ALL=C
    cached() { sed -n "s/^$1:INTERNAL=//p" "build/$preset/CMakeCache.txt"; }
    local preset=$1 here
    here=$(pwd -P)
    [[ -f build/$preset/build.ninja && $(cached CMAKE_HOME_DIRECTORY) == "$here" &&
        $(cached CMAKE_CACHEFILE_DIR) == "$here/build/$preset" ]]
)

# build PRESET [TARGETS]: says nothing when there is nothing to do. What was built before a move is kept, and rebuilt
# only where the move changed it.
build() (
    cd "$root"
    configured_here "$1" || cmake --fresh --preset "$1" --log-level=WARNING >&2
    ninja -C "build/$1" "${@:2}" |
        sed -u -e '/^ninja: \(Entering directory\|no work to do\)/d' -e '/Re-checking globbed directories/d' >&2
)

# run_tests PRESET [CTEST OPTIONS]
run_tests() (
    cd "$root"
    ctest --parallel "$(nproc)" --preset "$@"
)
