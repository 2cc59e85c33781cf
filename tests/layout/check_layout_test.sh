#!/usr/bin/env bash
# scripts/check-layout on tiny trees: each case is one include directive in
# one folder (written after its "#") and whether the check must refuse it.
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
while IFS='|' read -r name folder line refused; do
  rm -rf "$work/tree"
  mkdir -p "$work/tree/$folder"
  printf '#%s\n' "$line" > "$work/tree/$folder/a.cpp"
  "$check" "$work/tree" > /dev/null
  status=$?
  if { [ "$refused" = yes ] && [ $status -eq 0 ]; } || { [ "$refused" = no ] && [ $status -ne 0 ]; }; then
    echo "FAILED: $name (exit status $status)"
    failures=$((failures + 1))
  fi
done <<'CASES'
class header|common|include <QWidget>|yes
module path|viewer|include <QtCore/QString>|yes
lower-case header|setup|include <qglobal.h>|yes
platform plugin header|slideshow|  include <qpa/qplatformwindow.h>|yes
quoted class header|help|include "QDialog"|yes
new program folder|batch|include <QImage>|yes
standard header|help|include <queue>|no
project header starting with q|common|include "common/quoted.h"|no
Qt inside platform|platform|include <QWidget>|no
chooser in the reader|viewer/scene|include "platform/file_chooser.h"|yes
pointer in the renderer|viewer/render|include "platform/mouse.h"|yes
message box in an export|viewer/export|include "platform/message_box.h"|yes
shell in the batch renderer|batch|include "viewer/shell/run_viewer.h"|yes
test backend in the batch renderer|batch|include "platform/headless/headless.h"|yes
program record in the core|viewer/scene|include "viewer/program.h"|yes
window service in the core record|viewer|include "platform/window.h"|yes
drawing surface in an export|viewer/export|include "platform/surface/raster_surface.h"|no
platform services in the shell|viewer/shell|include "platform/mouse.h"|no
core record in the batch renderer|batch|include "viewer/model.h"|no
CASES
exit $((failures > 0))
