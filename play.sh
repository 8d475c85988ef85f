#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
# With --build-only it builds everything, tools and tests included, and stops.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

install_packages
if [[ " $* " == *" --build-only "* ]]; then
    build release
else
    build release art/all pachinko
    exec "$root/build/release/pachinko" "$@"
fi
