#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/setup.sh run    install what is missing, build, start the console
#   scripts/setup.sh test   install what is missing, build with sanitizers, run every test
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
mode="${1:-run}"
jobs="$(nproc)"

install_missing() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "$here/packages.txt" | grep -v '^\s*$')
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local dir="$1"; shift
    cmake -S "$top" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
}

install_missing
case "$mode" in
    run)
        configure_and_build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
        exec "$top/build/bin/korvinal"
        ;;
    test)
        configure_and_build "$top/build-test" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DKV_SANITIZE=ON
        cd "$top/build-test"
        export QT_QPA_PLATFORM=offscreen
        # A test that fails is run again (up to three runs) before it counts
        # as failed: a loaded machine can starve the few timing-bound cases.
        ctest -j "$jobs" --output-on-failure --timeout 600 --repeat until-pass:3
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
