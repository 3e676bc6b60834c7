#!/usr/bin/env bash
# Configures and builds into ./build (or $BUILD_DIR): every target, or only the targets named in
# $BUILD_TARGET (separated by blanks) and what they need.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
targets=()
read -ra targets <<<"${BUILD_TARGET:-}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build_dir" ${targets[@]:+--target "${targets[@]}"}
