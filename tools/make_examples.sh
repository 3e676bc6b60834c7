#!/usr/bin/env bash
# Draws the circuit examples again with the program (examples/*.pn2 and data/D/59.pn2) and
# converts each source into the ".pn0" file that ships in data/D. Names of files ("10.pn0") limit
# the run to those examples.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
tools/build.sh >/dev/null
cmake --build "$build_dir" --target make_examples convert_pn0 >/dev/null
"$build_dir/tools/examples/make_examples" "$PWD" "$@" | while read -r source; do
    case "$source" in
    */examples/*.pn2)
        name=$(basename "$source" .pn2)
        "$build_dir/tools/pn0/convert_pn0" "$source" "data/D/$name.pn0"
        echo "data/D/$name.pn0"
        ;;
    *) echo "$source" ;;
    esac
done
