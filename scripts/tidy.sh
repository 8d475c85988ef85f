#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of them. Version 14 cannot read GCC 12's ranges, hence 16.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$root"

extra_packages=(clang-tidy-16)
install_packages
build release build.ninja

(($#)) || set -- $(git ls-files '*.cpp')
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 4 clang-tidy-16 -p build/release --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error 2> >(grep -v 'warnings\? generated' >&2)
