#!/usr/bin/env bash
# The view window end to end: the real program in a real X server (Xvfb) with
# a window manager (openbox), driven by real input (xdotool, wmctrl).
#
#   view_window_e2e.sh PATH/TO/Orbelo [SCREENSHOT_DIR]
#
# In an empty directory (no settings, no model: the built-in logo) it switches
# stereoscopy on, opens the view, checks that a screenshot shows the logo in the
# left-eye colour, the right-eye colour and their OR where they overlap, selects
# the next mouse mode with a right click, closes the view, opens and closes it
# once more from the panel and quits with the panel's "&Quit" button. The
# screenshots stay in SCREENSHOT_DIR (default: ./view_window_screenshots) for a
# person to look at.
set -euo pipefail

program=$(realpath "$1")
artifacts=$(realpath -m "${2:-view_window_screenshots}")
timeout_seconds=20

mkdir -p "$artifacts"
rm -f "$artifacts"/*.png

e2e_name="view window e2e"
on_fail() { echo "screenshots: $artifacts" >&2; }
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session xwininfo import convert

# --- The program, started from an empty directory. ---
start_orbelo

find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
window_title() { xdotool getwindowname "$1" 2>/dev/null; }
title_is() { [ "$(window_title "$1")" = "$2" ]; }
window_gone() { ! xdotool search --onlyvisible --name . | grep -qx "$1"; }

# Clicks the panel control whose client rectangle starts at (x, y) with size w x h.
click_panel() {
    local x=$1 y=$2 w=$3 h=$4
    local px py
    read -r px py _ _ < <(client_geometry "$panel")
    click_at $((px + x + w / 2)) $((py + y + h / 2)) 1
}

# How many pixels of a window's screenshot have the colour #RRGGBB.
colour_count() {
    convert "$1" -format %c histogram:info:- | awk -v c="#$2" 'toupper($0) ~ toupper(c) { gsub(":", "", $1); n += $1 } END { print n + 0 }'
}

view_title='Mouse buttons: Left "do", right "select".'
next_mode_title='Left mouse button: Left/Right'

step "waiting for the panel"
wait_for "the panel" sh -c "xdotool search --onlyvisible --name '^Orbelo\$' | grep -q ."
panel=$(find_window '^Orbelo$')
sleep 0.5
import -window "$panel" "$artifacts/1-panel.png"

step "switching stereoscopy on"
click_panel 365 90 40 20      # radio "On" (118)
sleep 0.3
import -window "$panel" "$artifacts/2-panel-stereo-on.png"

step "opening the view"
click_panel 470 53 105 40     # "&Orbelo" (100)
wait_for "the view window" sh -c "xdotool search --onlyvisible --name 'Mouse buttons' | grep -q ."
view=$(find_window 'Mouse buttons')
[ "$(window_title "$view")" = "$view_title" ] || fail "view window title is '$(window_title "$view")'"

# The pointer turns the model: a quarter of the way down the middle (alpha a
# quarter turn, gamma a half turn) shows the logo face on.
read -r vx vy vw vh < <(client_geometry "$view")
xdotool mousemove --sync $((vx + vw / 2)) $((vy + vh / 4))

left=0; right=0; both=0
tries=$((timeout_seconds * 2))
while :; do
    sleep 0.5
    import -window "$view" "$artifacts/3-view.png"
    left=$(colour_count "$artifacts/3-view.png" 402000)
    right=$(colour_count "$artifacts/3-view.png" 004000)
    both=$(colour_count "$artifacts/3-view.png" 406000)
    [ "$left" -gt 50 ] && [ "$right" -gt 50 ] && [ "$both" -gt 50 ] && break
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "the view shows left $left, right $right, overlap $both pixels of the eye colours"
done
step "view pixels: left eye $left, right eye $right, overlap $both"

step "selecting the next mode with a right click"
click_at $((vx + vw / 2)) $((vy + vh / 2)) 3
wait_for "the next mode's hint in the title" title_is "$view" "$next_mode_title"
import -window "$view" "$artifacts/4-view-next-mode.png"

step "closing the view"
wmctrl -i -c "$(printf '0x%x' "$view")"
wait_for "the view window to close" window_gone "$view"
sleep 0.3
import -window "$panel" "$artifacts/5-panel-after-view.png"

# An enabled panel takes clicks: the view opens again, and closes again.
step "opening and closing the view once more"
click_panel 470 53 105 40
wait_for "the view window again" sh -c "xdotool search --onlyvisible --name 'Mouse buttons' | grep -q ."
view=$(find_window 'Mouse buttons')
wmctrl -i -c "$(printf '0x%x' "$view")"
wait_for "the view window to close again" window_gone "$view"

step "quitting"
sleep 0.3
click_panel 470 353 105 40    # "&Quit" (104)
expect_clean_exit "the program did not end after Quit" "the program"
[ -f "$work/run/3d_ini.dat" ] || fail "no settings file was written on quitting"

step "passed"
