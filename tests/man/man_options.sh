#!/usr/bin/env bash
# A program's --help and its manual page name the same long options:
#   man_options.sh PROGRAM PAGE
# --help runs without a display, as it must.
set -euo pipefail
program=$1
page=$2

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)
in_help=$(grep -oE -- '--[a-z][a-z0-9-]*' <<<"$help" | sort -u)
# The page writes a dash as "\-".
in_page=$(grep -oE -- '\\-\\-[a-z][a-z0-9\\-]*' "$page" | sed 's/\\-/-/g' | sort -u)

status=0
for option in $in_help; do
    grep -qx -- "$option" <<<"$in_page" || { echo "$page does not name $option"; status=1; }
done
for option in $in_page; do
    grep -qx -- "$option" <<<"$in_help" || { echo "$program --help does not name $option"; status=1; }
done
[ -n "$in_help" ] || { echo "$program --help names no option"; status=1; }
exit $status
