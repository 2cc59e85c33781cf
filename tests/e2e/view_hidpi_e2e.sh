#!/usr/bin/env bash
# The view on a screen that Qt scales by 2 (QT_SCALE_FACTOR=2), end to end in
# a real X server: the picture is drawn at the screen's device pixels, not at
# half of them and doubled, and it fills the window.
#
#   view_hidpi_e2e.sh PATH/TO/Orbelo [SCREENSHOT_DIR]
#
# It opens the view of the built-in logo in stereo, takes a screenshot and
# checks that the one-pixel lines are one device pixel wide: a picture drawn at
# half resolution and doubled is made of 2 x 2 blocks and survives halving and
# doubling unchanged, a native one does not. The screenshots stay in
# SCREENSHOT_DIR (default: ./view_hidpi_screenshots).
set -euo pipefail

program=$(realpath "$1")
artifacts=$(realpath -m "${2:-view_hidpi_screenshots}")
timeout_seconds=20
x_screen=1920x1080x24

mkdir -p "$artifacts"
rm -f "$artifacts"/*.png

e2e_name="view hidpi e2e"
on_fail() { echo "screenshots: $artifacts" >&2; }
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session xwininfo import convert compare
export QT_SCALE_FACTOR=2
start_orbelo

find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
# Clicks the middle of the panel control at (x, y) with size w x h, given in
# the panel's own (unscaled) units.
click_panel() {
    local px py
    read -r px py _ _ < <(client_geometry "$panel")
    xdotool mousemove --sync $((px + 2 * $1 + $3)) $((py + 2 * $2 + $4))
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}
lit_pixels() {
    convert "$1" -threshold 0 -format '%[fx:mean*w*h]' info:
}

step "waiting for the panel"
wait_for "the panel" sh -c "xdotool search --onlyvisible --name '^Orbelo\$' | grep -q ."
panel=$(find_window '^Orbelo$')
sleep 0.5
import -window "$panel" "$artifacts/1-panel.png"
read -r _ _ pw ph < <(client_geometry "$panel")
[ "$pw" -ge 1100 ] || fail "the panel is $pw x $ph device pixels: Qt does not scale it"

step "opening the view in stereo"
click_panel 365 90 40 20  # radio "On" (118)
sleep 0.3
click_panel 470 53 105 40 # "&Orbelo" (100)
wait_for "the view window" sh -c "xdotool search --onlyvisible --name 'Mouse buttons' | grep -q ."
view=$(find_window 'Mouse buttons')
read -r vx vy vw vh < <(client_geometry "$view")
step "view client area: $vw x $vh device pixels at ($vx, $vy)"
[ "$vw" -ge 1800 ] || fail "the view is $vw device pixels wide"

# A quarter of the way down the middle shows the logo face on (see the view
# window test); in device pixels, as the pointer is.
xdotool mousemove --sync $((vx + vw / 2)) $((vy + vh / 4))
sleep 1
import -window "$view" "$artifacts/2-view.png"
lit=$(lit_pixels "$artifacts/2-view.png")
step "lit pixels: $lit"
[ "${lit%.*}" -gt 1000 ] || fail "the view shows $lit lit pixels"

# Halved and doubled again by sampling: a doubled picture comes back the same.
convert "$artifacts/2-view.png" -sample 50% -sample 200% "$artifacts/3-view-halved-doubled.png"
changed=$(compare -metric AE "$artifacts/2-view.png" "$artifacts/3-view-halved-doubled.png" null: 2>&1 || true)
step "pixels changed by halving and doubling: $changed"
[ "${changed%.*}" -gt $((${lit%.*} / 4)) ] || fail "the view looks pixel-doubled ($changed of $lit lit pixels change)"

# The picture reaches the right and bottom halves of the window: lit pixels
# lie beyond the logical size (half of the device size).
convert "$artifacts/2-view.png" -crop "$((vw / 2))x$((vh / 2))+$((vw / 2))+$((vh / 2))" +repage "$artifacts/4-bottom-right.png"
far=$(lit_pixels "$artifacts/4-bottom-right.png")
[ "${far%.*}" -gt 100 ] || fail "nothing is drawn in the bottom right quarter ($far lit pixels)"

step "closing the view"
wmctrl -i -c "$(printf '0x%x' "$view")"
step "PASS"
