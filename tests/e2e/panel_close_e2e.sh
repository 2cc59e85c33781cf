#!/usr/bin/env bash
# The panel end to end: the real program in a real X server (Xvfb) with a
# window manager (openbox). Orbelo starts in an empty directory, its panel
# window titled "Orbelo" appears, and closing it through the window manager
# ends the program with exit status 0.
#
#   panel_close_e2e.sh PATH/TO/Orbelo
#
# Exits with 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$(realpath "$1")
timeout_seconds=20

if ! command -v Xvfb >/dev/null; then
    # On a continuous-integration machine the X server is part of the set-up: its absence is a failure.
    [ -n "${CI:-}" ] && { echo "panel e2e: Xvfb is not installed"; exit 1; }
    echo "panel e2e: Xvfb is not installed, skipped"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orbelo-panel-e2e.XXXXXX")
xvfb_pid=
wm_pid=
orbelo_pid=
cleanup() {
    for pid in $orbelo_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $orbelo_pid $wm_pid $xvfb_pid; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "panel e2e: FAIL: $*" >&2
    [ -s "$work/orbelo.log" ] && sed 's/^/  Orbelo: /' "$work/orbelo.log" >&2
    exit 1
}
step() { echo "panel e2e: $*"; }

# Runs a command until it succeeds, every 0.1 s, for at most timeout_seconds.
wait_for() {
    local what=$1; shift
    local tries=$((timeout_seconds * 10))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

for tool in openbox xdotool wmctrl; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# An X server of its own on a free display, and a window manager.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for "the X server" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
wait_for "the X server to answer" xdotool getdisplaygeometry
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for "the window manager" wmctrl -m

step "starting Orbelo in an empty directory"
mkdir "$work/run"
(cd "$work/run" && exec "$program") >"$work/orbelo.log" 2>&1 &
orbelo_pid=$!

step "waiting for the window titled Orbelo"
panel_shown() { xdotool search --onlyvisible --name '^Orbelo$' | grep -q .; }
wait_for "the panel" panel_shown

step "closing it through the window manager"
wmctrl -c Orbelo
for _ in $(seq $((timeout_seconds * 10))); do
    kill -0 "$orbelo_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$orbelo_pid" 2>/dev/null && fail "the program is still running after its panel was closed"
status=0
wait "$orbelo_pid" || status=$?
orbelo_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
step "passed"
