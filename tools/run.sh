#!/usr/bin/env bash
# Builds the program and its data folders (not the tests) and starts it; arguments go to the
# program (a document to open).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
BUILD_TARGET=quorvane tools/build.sh
exec build/src/quorvane "$@"
