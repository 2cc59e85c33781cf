#!/usr/bin/env bash
# The installer end to end: the real `setup` of the distribution directory,
# started by its path from another directory, in a real X server (Xvfb) with a window manager (openbox). The user picks
# English, types a target directory that does not exist yet and lets setup
# create it; the programs arrive there, still executable, and the menu
# entries name them. The target's name holds a blank, a comma and a percent
# sign; every entry passes desktop-file-validate, and the viewer's entry
# starts the installed viewer through gio launch.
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
target="$work/my target, 50%"

step "starting setup by its path from another directory"
(cd "$work" && exec "$program") >"$work/orbelo.log" 2>&1 &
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
expect_clean_exit "setup is still running after its final message" "setup"

step "checking the installed copy"
for file in Orbelo slideshow orbelo-help 3DLOGO.3DL infoengl.txt infodeut.txt VODUVUD.ERU VUVIDIV.AVU; do
    [ -f "$target/$file" ] || fail "$file was not installed"
done
[ -x "$target/Orbelo" ] || fail "the installed viewer is not executable"
cmp -s "$dist/Orbelo" "$target/Orbelo" || fail "the installed viewer differs from the shipped one"
entry="$XDG_DATA_HOME/applications/Orbelo/Orbelo.desktop"
[ -f "$entry" ] || fail "no menu entry $entry"
grep -qF " \"${target//%/%%}/Orbelo\" %f" "$entry" ||
    fail "the menu entry does not start the installed viewer: $(cat "$entry")"
grep -qxF "Path=$target/" "$entry" || fail "the menu entry does not start in the target: $(cat "$entry")"
grep -qxF "Categories=Graphics;3DGraphics;Viewer;" "$entry" || fail "the menu entry has no categories"
grep -qxF "Icon=$target/orbelo.svg" "$entry" || fail "the menu entry has no icon: $(cat "$entry")"
grep -q "^MimeType=application/x-orbelo-3dl;model/obj;.*model/stl;.*chemical/x-pdb;" "$entry" ||
    fail "the viewer takes no models, meshes or molecules: $(cat "$entry")"
if command -v desktop-file-validate >/dev/null; then
    for e in "$XDG_DATA_HOME"/applications/Orbelo/*.desktop "$XDG_DATA_HOME"/desktop-directories/Orbelo.directory; do
        desktop-file-validate "$e" >"$work/validate" 2>&1 || fail "$e: $(cat "$work/validate")"
    done
else
    [ -z "${CI:-}" ] || fail "desktop-file-validate is not installed"
fi
grep -qF "<Filename>Orbelo-Orbelo.desktop</Filename>" "$XDG_CONFIG_HOME/menus/applications-merged/Orbelo.menu" ||
    fail "the group is no folder of the menu"
[ -f "$XDG_DATA_HOME/mime/packages/orbelo-3dl-mime.xml" ] || fail "the model file type is not registered"
[ -f "$XDG_DATA_HOME/mime/packages/orbelo-imports-mime.xml" ] || fail "the mesh and molecule types are not registered"
! grep -q "^model/stl=" "$XDG_CONFIG_HOME/mimeapps.list" 2>/dev/null ||
    fail "the viewer took over the meshes' default application: $(cat "$XDG_CONFIG_HOME/mimeapps.list")"
grep -qxF "Name=Orbelo slide show" "$XDG_DATA_HOME/applications/Orbelo/Orbelo_slide_show.desktop" ||
    fail "no English menu entry for the slide show"
if command -v gio >/dev/null; then
    step "the viewer opens the model file type"
    gio mime application/x-orbelo-3dl >"$work/handler" 2>&1 || true
    grep -q "Default application.*: Orbelo-Orbelo.desktop" "$work/handler" ||
        fail "the model file type's application: $(cat "$work/handler")"
    step "starting the viewer from its menu entry"
    gio launch "$entry" >"$work/gio.log" 2>&1 &
    wait_for "the viewer started from the menu" sh -c "xdotool search --onlyvisible --name '^Orbelo\$' | grep -q ."
    [ -f "$target/3d_ini.dat" ] || sleep 0.5
    viewer=$(xdotool search --onlyvisible --name '^Orbelo$' | head -n 1)
    wmctrl -i -c "$(printf '0x%x' "$viewer")"
    wait_for "the viewer to end" sh -c "[ -f '$target/3d_ini.dat' ]"
else
    [ -z "${CI:-}" ] || fail "gio is not installed"
fi
step "passed"
