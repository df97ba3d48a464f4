#!/bin/sh
# kv-xvfb-run.sh "SERVER OPTIONS" PROGRAM [ARGUMENTS...]
#
# Runs PROGRAM on an X server of its own and stops the server after it; the
# program's exit status is the launcher's. The server picks a free display
# itself (-displayfd) and says which once it listens, so launchers that
# start at once never share one, as xvfb-run -a's guess of a free number
# does. Only the program holds the server's cookie.
set -u

if [ $# -lt 2 ]; then
    echo "usage: $0 \"SERVER OPTIONS\" PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
server_options=$1
shift

work=$(mktemp -d "${TMPDIR:-/tmp}/kv-xvfb-XXXXXX") || exit 1
server=
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server reads every cookie of its file whatever display an entry
# names; the program's file names the display the server took.
cookie=$(mcookie) || exit 1
: >"$work/server-auth" && : >"$work/auth" || exit 1
xauth -q -f "$work/server-auth" add :0 . "$cookie" || exit 1
mkfifo "$work/display" || exit 1

# The server writes its display number and a newline to fd 3 once it
# listens, then closes it; a server that fails closes it unwritten. It does
# not reset when its last client leaves: a test whose X clients come and go
# (each look at the windows a connection of its own) would otherwise lose
# the windows of a client that connected while the server reset.
# shellcheck disable=SC2086 # the options are words of their own
Xvfb -displayfd 3 -noreset -auth "$work/server-auth" -nolisten tcp $server_options \
    3>"$work/display" 2>"$work/server.log" &
server=$!
display=
read -r display <"$work/display"
if [ -z "$display" ]; then
    echo "kv-xvfb-run.sh: Xvfb did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi

DISPLAY=":$display"
XAUTHORITY="$work/auth"
export DISPLAY XAUTHORITY
xauth -q add "$DISPLAY" . "$cookie" || exit 1

"$@"
status=$?
exit "$status"
