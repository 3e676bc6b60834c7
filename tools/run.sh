#!/usr/bin/env bash
# Builds the program and starts it; arguments go to the program (a document to open).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
exec build/src/quorvane "$@"
