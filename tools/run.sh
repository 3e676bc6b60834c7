#!/usr/bin/env bash
# Builds the program with what it uses (its data folders and the manuals, not the tests) and what
# installing it takes, and starts it; arguments go to the program (a document to open).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# What an install of this build folder lays out, too: the icons' fixed sizes and the compressed
# manual page and change log.
BUILD_TARGET="quorvane quorvane_manuals quorvane_icons quorvane_docs" tools/build.sh
exec build/src/quorvane "$@"
