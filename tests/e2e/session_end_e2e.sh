#!/usr/bin/env bash
# The end of the session in a real X server: Orbelo starts in a directory
# whose 3d_ini.dat it has to rewrite (lines ended by LF alone, a search word);
# then the session ends for it by SIGTERM, by SIGHUP, by SIGINT (Ctrl+C in its
# terminal) (also while a modal file chooser or the start-up load's message is
# open), or by the X server going away. Each time the program must save its settings as Quit does (45
# lines ended by CR LF, the search word kept) and end with exit status 0.
#
#   session_end_e2e.sh PATH/TO/Orbelo
#
# Exits with 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$(realpath "$1")
timeout_seconds=20

if ! command -v Xvfb >/dev/null; then
    [ -n "${CI:-}" ] && { echo "session end e2e: Xvfb is not installed"; exit 1; }
    echo "session end e2e: Xvfb is not installed, skipped"
    exit 77
fi

e2e_name="session end e2e"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

panel_shown() { xdotool search --onlyvisible --name '^Orbelo$' | grep -q .; }

# The program's end: waits for it, then checks the exit status and the file.
expect_saved_end() {
    local how=$1
    expect_clean_exit "$how: the program is still running" "$how: the program"
    local lines
    lines=$(grep -c $'\r$' "$work/run/3d_ini.dat" || true)
    [ "$lines" -eq 45 ] || fail "$how: 3d_ini.dat has $lines lines ended by CR LF, not 45"
    [ "$(sed -n 11p "$work/run/3d_ini.dat")" = $'sphere\r' ] || fail "$how: the search word was not kept"
}

prepare_settings() {
    mkdir -p "$work/run"
    {
        printf '10\n100\n0\n0\n0\n0\n0\n350\n-1\n10\nsphere\n'
        for _ in $(seq 12 44); do printf '0\n'; done
        printf '3DLOGO.3DL\n'
    } >"$work/run/3d_ini.dat"
}

start_x_session
for signal_name in TERM HUP INT; do
    prepare_settings
    step "SIG$signal_name: starting Orbelo"
    start_orbelo
    wait_for "the panel" panel_shown
    kill -s "$signal_name" "$orbelo_pid"
    expect_saved_end "SIG$signal_name"
    step "SIG$signal_name: saved, exit status 0"
done

# A modal window has an event loop of its own; the signal must reach it too.
prepare_settings
step "SIGTERM with the file chooser open: starting Orbelo"
start_orbelo
wait_for "the panel" panel_shown
panel=$(xdotool search --onlyvisible --name '^Orbelo$' | head -n 1)
xdotool windowactivate --sync "$panel"
xdotool key --window "$panel" alt+l
chooser_shown() { xdotool search --onlyvisible --name '^Load objects$' | grep -q .; }
wait_for "the file chooser" chooser_shown
kill -s TERM "$orbelo_pid"
expect_saved_end "SIGTERM with the file chooser open"
step "SIGTERM with the file chooser open: saved, exit status 0"

# The start-up load's message box comes before the panel, in its own loop.
prepare_settings
step "SIGTERM during the start-up message: starting Orbelo with a missing model"
start_orbelo missing.3DL
message_shown() { xdotool search --onlyvisible --name '^Error$' | grep -q .; }
wait_for "the reader's message" message_shown
kill -s TERM "$orbelo_pid"
expect_saved_end "SIGTERM during the start-up message"
step "SIGTERM during the start-up message: saved, exit status 0"

prepare_settings
step "X server going away: starting Orbelo"
start_orbelo
wait_for "the panel" panel_shown
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
expect_saved_end "X server gone"
step "X server gone: saved, exit status 0"
step "passed"
