#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/setup.sh run    install what is missing, build, start the console against the local
#                           demo service (README, "Try it"); quitting the console stops the demo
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
    cmake --build "$dir" -j "$jobs" ${targets:+--target $targets}
}

# The demo service leads a process group of its own, so Ctrl+C reaches this
# script alone: it is passed on, and whatever way the script ends, nothing of
# the demo's group outlives it.
run_demo() {
    local bin="$top/build/bin" status=0
    "$bin/kv_demoservice" -- "$bin/korvinal" &
    demo_pid=$!
    trap 'kill -TERM "$demo_pid" 2>/dev/null || true' INT TERM HUP
    trap 'kill -KILL -- "-$demo_pid" 2>/dev/null || true' EXIT
    while :; do
        status=0
        wait "$demo_pid" || status=$?
        kill -0 "$demo_pid" 2>/dev/null || break
    done
    return "$status"
}

# Names each test whose run failed at least once in ctest's output $1, with
# how many of its runs failed and whether it passed in the end.
report_reruns() {
    local log="$1" names
    names=$(sed -n -E 's/^.*Test +#[0-9]+: ([^ ]+) \.*\*\*\*.*$/\1/p' "$log" | sort | uniq -c)
    if [ -z "$names" ]; then
        echo "No test needed a rerun."
        return 0
    fi
    echo "Tests that needed a rerun:"
    while read -r count name; do
        if grep -q -E "Test +#[0-9]+: $name \.+ +Passed" "$log"; then
            echo "  $name: failed $count time(s), then passed"
        else
            echo "  $name: failed every run"
        fi
    done <<< "$names"
}

install_missing
case "$mode" in
    run)
        # The demo's programs are test-support programs: only a build with
        # the tests has them. build/bin/korvinal stays the real console.
        targets="korvinal vistrel kv_demoservice" \
            configure_and_build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_TESTS=ON -DKV_BUILD_BENCH=OFF
        run_demo
        ;;
    test)
        # Line tables (-g1) are all the sanitizers' reports need; full debug
        # information made every test program ten times the size of its code.
        # Shared libraries keep one copy of each library on disk instead of
        # one in every test program.
        configure_and_build "$top/build-test" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DCMAKE_C_FLAGS_DEBUG="-g1" -DKV_SANITIZE=ON -DKV_SHARED_LIBS=ON
        cd "$top/build-test"
        export QT_QPA_PLATFORM=offscreen
        # A test that fails is run again (up to three runs) before it counts
        # as failed: a loaded machine can starve the few timing-bound cases.
        # Every test that needed a rerun is named at the end, so flakiness
        # shows instead of hiding behind the pass.
        status=0
        ctest -j "$jobs" --output-on-failure --timeout 600 --repeat until-pass:3 2>&1 | tee ctest-output.log \
            || status=$?
        report_reruns ctest-output.log
        exit "$status"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
