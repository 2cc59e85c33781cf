#!/usr/bin/env bash
# The installed programs end to end: the build tree installed into a scratch
# prefix (programs in bin/, shipped files in share/orbelo/) and the viewer
# started in an empty folder of its own. Info hands the installed info text
# to the editor, Help shows the installed help, the settings are written to
# $XDG_CONFIG_HOME/orbelo/ (made when missing) and not into the current
# folder, and the installed slide-show launcher reads them there.
#
#   installed_e2e.sh BUILD_DIR
#
# Exits with 77 (skipped) when Xvfb is not installed.
set -euo pipefail

build=$(realpath "$1")
timeout_seconds=20

if ! command -v Xvfb >/dev/null; then
    [ -n "${CI:-}" ] && { echo "installed e2e: Xvfb is not installed"; exit 1; }
    echo "installed e2e: Xvfb is not installed, skipped"
    exit 77
fi

e2e_name="installed e2e"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

step "installing into a scratch prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/Orbelo
export XDG_CONFIG_HOME=$work/config

# The editor that Print starts: it notes the file it was given.
mkdir "$work/bin"
cat >"$work/bin/notepad.exe" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >"$work/editor.args"
EOF
chmod +x "$work/bin/notepad.exe"
export PATH=$work/bin:$PATH

start_x_session
key() { xdotool key --clearmodifiers "$@"; }
find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [ -n "$(find_window "$1")" ]; }
count_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
active_window() { xprop -root _NET_ACTIVE_WINDOW | awk '{ printf "%d", $NF }'; }
# Waits until the window titled $1 that is not $2 takes the keys.
wait_for_keys() {
    local title=$1 other=${2:-0}
    takes_keys() {
        local active
        active=$(active_window)
        [ "$active" != "$other" ] && [ "$(xdotool getwindowname "$active" 2>/dev/null)" = "$title" ]
    }
    wait_for "'$title' to take the keys" takes_keys
}

step "starting the installed viewer in an empty folder"
start_orbelo
wait_for "the panel" shown '^Orbelo$'
panel=$(find_window '^Orbelo$')
xdotool windowactivate --sync "$panel"

step "Info, Print: the editor gets the installed info text"
key alt+i
wait_for_keys Orbelo "$panel"
key alt+p
wait_for_keys Print
key Return
wait_for "the editor" test -s "$work/editor.args"
[ "$(cat "$work/editor.args")" = "$prefix/share/orbelo/infoengl.txt" ] ||
    fail "the editor was given '$(cat "$work/editor.args")'"
wait_for_keys Orbelo "$panel"
key alt+e
wait_for "the Info dialog to close" sh -c "[ \$(xdotool search --onlyvisible --name '^Orbelo\$' | wc -l) -eq 1 ]"

step "Help: the help viewer shows the installed help"
xdotool windowactivate --sync "$panel"
key alt+h
wait_for "the help window" shown '^Orbelo Help$'
shown '^Help/Hilfe$' && fail "the help viewer found no help file"
wmctrl -c 'Orbelo Help'
wait_for "the help window to close" sh -c "! xdotool search --onlyvisible --name '^Orbelo Help\$' | grep -q ."

step "Quit: the settings go to the configuration folder"
xdotool windowactivate --sync "$panel"
key alt+q
expect_clean_exit "the viewer is still running after Quit" "the viewer"
[ -s "$XDG_CONFIG_HOME/orbelo/3d_ini.dat" ] || fail "no settings in $XDG_CONFIG_HOME/orbelo"
[ ! -e "$work/run/3d_ini.dat" ] || fail "settings were written into the current folder"

step "the installed slide-show launcher reads them: English, without asking"
(cd "$work/run" && timeout "$timeout_seconds" "$prefix/bin/orbelo-slideshow") >"$work/slideshow.log" 2>&1 ||
    fail "orbelo-slideshow failed: $(cat "$work/slideshow.log")"
wait_for "the slide show" shown '^Orbelo Help$'
[ "$(count_windows '^Orbelo Help$')" -eq 1 ] || fail "more than one help window"
wmctrl -c 'Orbelo Help'
step "passed"
