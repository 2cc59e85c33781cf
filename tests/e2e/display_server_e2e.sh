#!/usr/bin/env bash
# The display server, end to end, for every program of the distribution:
# without any display a one-line message naming DISPLAY and WAYLAND_DISPLAY
# and exit status 1; on a Wayland session (WAYLAND_DISPLAY set) with X11
# beside it the programs run on X11, where they can read the pointer.
#
#   display_server_e2e.sh DIST_DIR
set -euo pipefail

dist=$(realpath "$1")
timeout_seconds=20
e2e_name="display server e2e"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

# orbelo-help reads its command line first: it is given one it can follow.
for name in Orbelo setup slideshow orbelo-help; do
    step "$name without a display"
    arguments=()
    [ "$name" != orbelo-help ] || arguments=(Vuvidiv.avu contents)
    status=0
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$dist/$name" "${arguments[@]}") \
        >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$name ended with status $status: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name said: $(cat "$work/err")"
    grep -q "DISPLAY" "$work/err" && grep -q "WAYLAND_DISPLAY" "$work/err" ||
        fail "$name's message names neither variable: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$name wrote to standard output: $(cat "$work/out")"
done

start_x_session
step "a Wayland session with X11 beside it: the panel is an X11 window"
unset QT_QPA_PLATFORM
export WAYLAND_DISPLAY=orbelo-e2e-no-such-wayland XDG_SESSION_TYPE=wayland
mkdir -p "$work/run"
(cd "$work/run" && exec "$dist/Orbelo") >"$work/orbelo.log" 2>&1 &
orbelo_pid=$!
wait_for "the panel on X11" sh -c "xdotool search --onlyvisible --name '^Orbelo\$' | grep -q ."
step "passed"
