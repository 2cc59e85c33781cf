#!/usr/bin/env bash
# Which window is on top, end to end: the real program in a real X server
# (Xvfb) with a window manager (openbox), driven by real keys and clicks.
#
#   window_stacking_e2e.sh PATH/TO/Orbelo [SCREENSHOT_DIR]
#
# Every dialog, chooser and message box is a dialog window owned by the window
# it was opened from (WM_TRANSIENT_FOR) and is the topmost window while open;
# when it closes, the window it came from is on top again, never the view
# under the View menu. Escape does what the close box does, Enter presses the
# focused button. The screenshots stay in SCREENSHOT_DIR for a person to look at.
set -euo pipefail

program=$(realpath "$1")
artifacts=$(realpath -m "${2:-window_stacking_screenshots}")
timeout_seconds=20

mkdir -p "$artifacts"
rm -f "$artifacts"/*.png

e2e_name="window stacking e2e"
on_fail() {
    echo "stacking, bottom to top:" >&2
    for w in $(stacking); do echo "  $w $(xdotool getwindowname "$w" 2>/dev/null)" >&2; done
    echo "active: $(xprop -root _NET_ACTIVE_WINDOW)" >&2
    echo "screenshots: $artifacts" >&2
}
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session xprop xwininfo import

# A model beside the program, so that a view can be saved into it.
mkdir -p "$work/run"
cp "$(dirname "$program")/3DLOGO.3DL" "$work/run/"
start_orbelo

# The managed windows from bottom to top, as decimal ids.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*#//; s/,/ /g' | xargs -n 1 printf '%d\n' 2>/dev/null
}
top_window() { stacking | tail -n 1; }
top_title_is() { [ "$(xdotool getwindowname "$(top_window)" 2>/dev/null)" = "$1" ]; }
owner_of() { xprop -id "$1" WM_TRANSIENT_FOR | awk '/window id/ { printf "%d\n", $NF }'; }
window_type() { xprop -id "$1" _NET_WM_WINDOW_TYPE | sed 's/.*= //'; }
window_gone() { ! stacking | grep -qx "$1"; }
find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
active_is() { [ "$(xprop -root _NET_ACTIVE_WINDOW | awk '{ printf "%d", $NF }')" = "$1" ]; }

# Clicks the control of window $1 whose client rectangle is $2 $3 $4 $5.
click_control() {
    local px py
    read -r px py _ _ < <(client_geometry "$1")
    click_at $((px + $2 + $4 / 2)) $((py + $3 + $5 / 2)) 1
}
# Every key goes to a window already seen taking the keys, so no pause is needed.
key() { xdotool key --clearmodifiers "$@"; }

# The window on top has this title, is a dialog window and belongs to $2.
expect_dialog_on_top() {
    local title=$1 owner=$2 what=$3
    wait_for "$what on top" top_title_is "$title"
    local w
    w=$(top_window)
    [ "$(owner_of "$w")" = "$owner" ] || fail "$what belongs to '$(owner_of "$w")', not to $owner"
    case "$(window_type "$w")" in
    _NET_WM_WINDOW_TYPE_DIALOG*) ;;
    *) fail "$what is a window of type '$(window_type "$w")', not a dialog" ;;
    esac
    wait_for "$what to take the keys" active_is "$w"
    import -window root "$artifacts/$4.png"
}
expect_on_top() {
    wait_for "$2 on top again" sh -c "[ \"\$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*[, ]//' | xargs printf '%d')\" = $1 ]"
    wait_for "$2 to take the keys again" active_is "$1"
}

view_title='Mouse buttons: Left "do", right "select".'
menu_mode_title='Left mouse button: Print or save view'

step "waiting for the panel"
wait_for "the panel" sh -c "xdotool search --onlyvisible --name '^Orbelo\$' | grep -q ."
panel=$(find_window '^Orbelo$')
case "$(window_type "$panel")" in
_NET_WM_WINDOW_TYPE_DIALOG*) ;;
*) fail "the panel is a window of type '$(window_type "$panel")'" ;;
esac
wait_for "the panel to take the keys" active_is "$panel"

step "opening the view from the panel"
click_control "$panel" 470 53 105 40
wait_for "the view window" sh -c "xdotool search --onlyvisible --name 'Mouse buttons' | grep -q ."
view=$(find_window 'Mouse buttons')
[ "$(owner_of "$view")" = "$panel" ] || fail "the view belongs to '$(owner_of "$view")', not to the panel"
expect_on_top "$view" "the view"

step "stepping to the View menu's mode and opening the menu"
read -r vx vy vw vh < <(client_geometry "$view")
# Five quick clicks, press and release with no time between them, select
# the fifth mode after the first: every press counts, however short.
xdotool mousemove --sync $((vx + vw / 2 + 1)) $((vy + vh / 2))
xdotool click --repeat 5 --delay 80 3
wait_for "the mode '$menu_mode_title'" sh -c "[ \"\$(xdotool getwindowname $view)\" = '$menu_mode_title' ]"
sleep 0.6
[ "$(xdotool getwindowname "$view")" = "$menu_mode_title" ] || fail "more than five modes for five clicks"
click_at $((vx + vw / 2)) $((vy + vh / 2)) 1
expect_dialog_on_top "View" "$view" "the View menu" 1-view-menu
menu=$(top_window)

step "saving a view under a keyword: the View menu is on top afterwards"
key alt+s
expect_dialog_on_top "Save view" "$menu" "the keyword box" 2-keyword-box
xdotool type --delay 50 "front"
key Return
expect_on_top "$menu" "the View menu after saving a view"
wait_for "the view saved into the model" grep -q "front" "$work/run/3DLOGO.3DL"

step "a refused keyword: after the message the View menu takes the keys again"
key alt+s
expect_dialog_on_top "Save view" "$menu" "the keyword box" 2b-keyword-box
xdotool type --delay 50 "a,b"
key Return
expect_dialog_on_top "Error" "$menu" "the refusal" 2c-refusal
key Return
expect_on_top "$menu" "the View menu after the refusal"

# The next step's chooser, opened from the View menu, shows that the menu
# outlived the Escape: keys are handled in the order they come.
step "Escape in the View menu does what its close box does: nothing"
key Escape
top_title_is "View" || fail "Escape changed the View menu"

step "cancelling the metafile chooser: the View menu is on top afterwards"
key alt+m
expect_dialog_on_top "Save view as metafile" "$menu" "the metafile chooser" 3-metafile-chooser
key Escape
expect_on_top "$menu" "the View menu after the chooser"
import -window root "$artifacts/4-view-menu-again.png"

step "a letter alone, with a button focused, presses the button it marks"
key m
expect_dialog_on_top "Save view as metafile" "$menu" "the metafile chooser by its letter" 4b-metafile-chooser
key Escape
expect_on_top "$menu" "the View menu after the chooser"

step "cancelling the View menu: the view is on top"
key alt+c
wait_for "the View menu to close" window_gone "$menu"
expect_on_top "$view" "the view"

step "Escape closes the view"
key Escape
wait_for "the view to close" window_gone "$view"
expect_on_top "$panel" "the panel"

# The Info dialog opened next shows that the program outlived the Escape:
# the click comes after the key.
step "Escape on the panel, a window of its own, ends nothing"
key Escape

step "Info: owned by the panel, closed by Escape"
click_control "$panel" 470 298 105 40
expect_dialog_on_top "Orbelo" "$panel" "the Info dialog" 5-info
kill -0 "$orbelo_pid" 2>/dev/null || fail "Escape on the panel ended the program"
info=$(top_window)
key Escape
wait_for "Info to close" window_gone "$info"
expect_on_top "$panel" "the panel after Info"

step "Tune: Enter presses the focused button, its colour chooser is on top"
click_control "$panel" 365 205 88 25
wait_for "the Tune dialog" sh -c "[ \"\$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*[, ]//' | xargs printf '%d')\" != $panel ]"
tune=$(top_window)
[ "$(owner_of "$tune")" = "$panel" ] || fail "Tune belongs to '$(owner_of "$tune")', not to the panel"
wait_for "Tune to take the keys" active_is "$tune"
key Return
# The colour preview opens beside the chooser, so the chooser is found by its title.
wait_for "the colour chooser" sh -c "xdotool search --onlyvisible --name '^Select Colou?r\$' | grep -q ."
chooser=$(find_window '^Select Colou?r$')
[ "$(owner_of "$chooser")" = "$tune" ] || fail "the colour chooser belongs to '$(owner_of "$chooser")', not to Tune"
wait_for "the colour chooser to take the keys" active_is "$chooser"
import -window root "$artifacts/6-colour-chooser.png"
key Escape
expect_on_top "$tune" "Tune after the colour chooser"
key Escape
wait_for "Tune to close" window_gone "$tune"
expect_on_top "$panel" "the panel after Tune"

step "quitting"
click_control "$panel" 470 353 105 40
expect_clean_exit "the program did not end after Quit" "the program"
step "passed"
