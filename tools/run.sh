#!/usr/bin/env bash
# Builds the program with what it uses (its data folders and the manuals, not the tests) and what
# installing it takes, and starts it; arguments go to the program (a document to open).
set -euo pipefail
# Files named relative to the folder the command was started from, made absolute before it leaves
# it; an option and its word (such as the toolkit's -platform offscreen) go through as they are.
arguments=()
for a in "$@"; do
    case $a in
    /* | -* | "") arguments+=("$a") ;;
    *) if [ -e "$a" ] || [ -L "$a" ]; then arguments+=("$PWD/$a"); else arguments+=("$a"); fi ;;
    esac
done
cd "$(dirname "$0")/.."
tools/install-deps.sh
# What an install of this build folder lays out, too: the icons' fixed sizes and the compressed
# manual page and change log. Compiled as the test command compiles (tools/test.sh), -Werror
# included: the two share the objects in build/, so neither compiles again what the other did, and
# this build is the same whichever command ran before it (the test command's benchmarks are only
# targets more, not built here).
BUILD_TARGET="quorvane quorvane_manuals quorvane_icons quorvane_docs" tools/build.sh -DQUORVANE_WERROR=ON
exec build/src/quorvane "${arguments[@]}"
