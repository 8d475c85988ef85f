#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to CTest, as in: ./test.sh -R Bridge
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

install_packages
build release
run_tests release "$@"
