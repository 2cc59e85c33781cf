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

e2e_name="panel e2e"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session

step "starting Orbelo in an empty directory"
start_orbelo

step "waiting for the window titled Orbelo"
panel_shown() { xdotool search --onlyvisible --name '^Orbelo$' | grep -q .; }
wait_for "the panel" panel_shown

step "closing it through the window manager"
wmctrl -c Orbelo
expect_clean_exit "the program is still running after its panel was closed" "the program"
step "passed"
