#!/usr/bin/env bash
# scripts/check-layout on tiny trees: each case is one include line in one
# folder and whether the check must refuse it.
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
while IFS='|' read -r name folder line refused; do
  rm -rf "$work/tree"
  mkdir -p "$work/tree/$folder"
  printf '%s\n' "$line" > "$work/tree/$folder/a.cpp"
  "$check" "$work/tree" > /dev/null
  status=$?
  if { [ "$refused" = yes ] && [ $status -eq 0 ]; } || { [ "$refused" = no ] && [ $status -ne 0 ]; }; then
    echo "FAILED: $name (exit status $status)"
    failures=$((failures + 1))
  fi
done <<'CASES'
class header|common|#include <QWidget>|yes
module path|viewer|#include <QtCore/QString>|yes
lower-case header|setup|#include <qglobal.h>|yes
platform plugin header|slideshow|#  include <qpa/qplatformwindow.h>|yes
quoted class header|help|#include "QDialog"|yes
new program folder|batch|#include <QImage>|yes
standard header|help|#include <queue>|no
project header starting with q|common|#include "common/quoted.h"|no
Qt inside platform|platform|#include <QWidget>|no
CASES
exit $((failures > 0))
