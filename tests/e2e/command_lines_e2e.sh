#!/usr/bin/env bash
# The command lines of the five programs, as a user meets them: --help and
# --version answer without any display, a usage error is one line on stderr
# with status 2, and an argument that is a file reaches the program (which,
# without a display, then ends with status 1).
#
#   command_lines_e2e.sh DIST_DIR VERSION
set -euo pipefail
dist=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS STDOUT_START STDERR PROGRAM ARGUMENT...: STDOUT_START is
# the start of stdout ("" for none at all), STDERR the whole of stderr, or
# "display" for the one line that says no display was found.
check() {
    local name=$1 status=$2 out=$3 err=$4
    shift 4
    local got=0
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$dist/$@") \
        >"$work/out" 2>"$work/err" || got=$?
    local problem=
    [ "$got" -eq "$status" ] || problem="status $got, not $status"
    if [ -z "$out" ]; then
        [ ! -s "$work/out" ] || problem="$problem; wrote to stdout"
    else
        [[ "$(cat "$work/out")" == "$out"* ]] || problem="$problem; stdout does not begin with: $out"
    fi
    if [ "$err" = display ]; then
        grep -q "no graphical display" "$work/err" || problem="$problem; no word of the display"
    else
        [ "$(cat "$work/err")" = "$err" ] || problem="$problem; stderr is not: $err"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $name: ${problem#; }"
        sed 's/^/  stdout: /' "$work/out"
        sed 's/^/  stderr: /' "$work/err"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

for program in Orbelo orbelo-render orbelo-help setup slideshow; do
    check "$program --help" 0 "Usage: $program" "" "$program" --help
    check "$program -h" 0 "Usage: $program" "" "$program" -h
    check "$program --version" 0 "$program $version" "" "$program" --version
    check "$program with an unknown option" 2 "" \
        "$program: unknown option --frobnicate (see --help)" "$program" --frobnicate
    check "$program --version=1" 2 "" "$program: option --version takes no value (see --help)" \
        "$program" --version=1
done

check "Orbelo with two files" 2 "" "Orbelo: too many arguments: \"b.3DL\" (see --help)" Orbelo a.3DL b.3DL
check "Orbelo takes -x for an option" 2 "" "Orbelo: unknown option -x (see --help)" Orbelo -x
check "Orbelo -- -x: a file" 1 "" display Orbelo -- -x
check "Orbelo FILE" 1 "" display Orbelo a.3DL
check "orbelo-help without a file" 2 "" \
    "orbelo-help: give FILE contents or FILE context NUMBER (see --help)" orbelo-help
check "orbelo-help with a context that is no number" 2 "" \
    "orbelo-help: give FILE contents or FILE context NUMBER (see --help)" orbelo-help a.hlp context x
check "orbelo-help -- -a.hlp contents: a file" 1 "" display orbelo-help -- -a.hlp contents
check "orbelo-help FILE context NUMBER" 1 "" display orbelo-help Vuvidiv.avu context 13
check "setup with an argument" 2 "" "setup: takes no arguments: \"now\" (see --help)" setup now
check "slideshow with an argument" 2 "" "slideshow: takes no arguments: \"now\" (see --help)" slideshow now

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
