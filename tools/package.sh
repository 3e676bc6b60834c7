#!/usr/bin/env bash
# Builds the Debian package of the program into build-deb/ (without the tests) and checks it with
# lintian, which must find no error. Prints the package's name; install it with
#   sudo apt install ./build-deb/quorvane_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh lintian file >&2
build_dir=${BUILD_DIR:-build-deb}
BUILD_DIR=$build_dir tools/build.sh -DQUORVANE_TESTS=OFF >&2
rm -f "$build_dir"/quorvane_*.deb
(cd "$build_dir" && cpack -G DEB >&2)
deb=$(ls "$build_dir"/quorvane_*.deb)
lintian --fail-on error --display-info "$deb" >&2
echo "$deb"
