#!/usr/bin/env bash
# A manual page passes mandoc's checks at the warning level:
#   man_lint.sh PAGE
# Skipped (status 77) where mandoc is not installed.
set -euo pipefail
page=$1
if ! command -v mandoc >/dev/null; then
    echo "mandoc is not installed: $page not checked"
    exit 77
fi
messages=$(mandoc -T lint -W warning "$page" 2>&1) || true
if [ -n "$messages" ]; then
    echo "$messages"
    exit 1
fi
