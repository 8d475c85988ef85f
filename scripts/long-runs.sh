#!/usr/bin/env bash
# The long forms of the proofs in tests/reliability/, with their figures. Options go to CTest: --parallel 4.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export PLOVIK_LONG_RUN=1

# prove PRESET TESTS [CTEST OPTIONS]: the whole output of a failure is in build/PRESET/long-runs.log.
prove() {
    run_tests "$1" --tests-regex "$2" --timeout 14400 --verbose --output-log "$root/build/$1/long-runs.log" "${@:3}" |
        sed -n -u -e 's/^[0-9]*: figures: /    /p' -e '/Test  *#[0-9]*:/p' -e '/tests passed/p'
}

install_packages
build release
build sanitize reliability_tests
prove release 'Unattended|AnyCrash|DrawnOrNot' "$@"
prove sanitize 'AnyInput|AnyStore' "$@"
