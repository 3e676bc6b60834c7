#!/usr/bin/env bash
# Builds the program with what it uses (its data folders and the manuals, not the tests) and starts
# it; arguments go to the program (a document to open).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
BUILD_TARGET="quorvane quorvane_manuals" tools/build.sh
exec build/src/quorvane "$@"
