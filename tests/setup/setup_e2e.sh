#!/usr/bin/env bash
# The installer end to end: the real `setup` from the distribution directory
# in a real X server (Xvfb) with a window manager (openbox). The user picks
# English, types a target directory that does not exist yet and lets setup
# create it; the programs arrive there, still executable, and the menu
# entries name them.
#
#   setup_e2e.sh PATH/TO/dist/setup
#
# Exits with 77 (skipped) when Xvfb is not installed.
set -euo pipefail

program=$(realpath "$1")
dist=$(dirname "$program")
timeout_seconds=30

if ! command -v Xvfb >/dev/null; then
    [ -n "${CI:-}" ] && { echo "setup e2e: Xvfb is not installed"; exit 1; }
    echo "setup e2e: Xvfb is not installed, skipped"
    exit 77
fi

e2e_name="setup e2e"
# shellcheck source=../e2e/x_session.sh
. "$(dirname "$0")/../e2e/x_session.sh"
start_x_session

export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME"
target="$work/target"

step "starting setup in its distribution directory"
(cd "$dist" && exec "$program") >"$work/orbelo.log" 2>&1 &
orbelo_pid=$!

shown() { xdotool search --onlyvisible --name "^$1\$" | head -n 1 | grep .; }

step "choosing English"
wait_for "the language list" shown 'Select language / Sprache auswählen'
list=$(shown 'Select language / Sprache auswählen')
xdotool mousemove --window "$list" 20 12 click 1
sleep 0.3
# The OK button's centre in the 306 x 200 list dialog.
xdotool mousemove --window "$list" 52 153 click 1

step "typing the target directory"
wait_for "the path box" shown 'Select path for Orbelo'
# The box has the keyboard focus in its field, the default path selected by Ctrl+A.
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 5 "$target"
xdotool key Return

step "letting setup create it"
wait_for "the creation question" shown 'Information'
sleep 0.3
xdotool key Return

step "waiting for the final message"
wait_for "the final message" shown 'Orbelo'
sleep 0.3
xdotool key Return
for _ in $(seq $((timeout_seconds * 10))); do
    kill -0 "$orbelo_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$orbelo_pid" 2>/dev/null && fail "setup is still running after its final message"
status=0
wait "$orbelo_pid" || status=$?
orbelo_pid=
[ "$status" -eq 0 ] || fail "setup ended with status $status"

step "checking the installed copy"
for file in Orbelo slideshow orbelo-help 3DLOGO.3DL infoengl.txt infodeut.txt VODUVUD.ERU VUVIDIV.AVU; do
    [ -f "$target/$file" ] || fail "$file was not installed"
done
[ -x "$target/Orbelo" ] || fail "the installed viewer is not executable"
cmp -s "$dist/Orbelo" "$target/Orbelo" || fail "the installed viewer differs from the shipped one"
entry="$XDG_DATA_HOME/applications/Orbelo/Orbelo.desktop"
[ -f "$entry" ] || fail "no menu entry $entry"
grep -qxF "Exec=\"$target/Orbelo\"" "$entry" || fail "the menu entry does not start the installed viewer: $(cat "$entry")"
grep -qxF "Name=Orbelo slide show" "$XDG_DATA_HOME/applications/Orbelo/Orbelo_slide_show.desktop" ||
    fail "no English menu entry for the slide show"
step "passed"
