#!/usr/bin/env bash
# Builds the program with what it uses (its data folders and the manuals, not the tests) and what
# installing it takes, and starts it; arguments go to the program (a document to open, the
# toolkit's options).
set -euo pipefail
# The toolkit's options (its application's and its X platform's) that take the next argument as
# their word. The toolkit reads "--platform" as "-platform", and so on.
options_with_word=" -platform -platformpluginpath -platformtheme -plugin -qmljsdebugger -session -style
    -stylesheet -qwindowgeometry -qwindowicon -qwindowtitle -geometry -icon -title -display -name -visual "
# Documents named relative to the folder the command was started from, made absolute before it
# leaves it, whether or not they are there: a name missing from that folder must not be found in
# the clone's. An option, and the word after one that takes it, go through as they are: a file of
# the word's name in that folder (a file "offscreen" beside "-platform offscreen") is no document.
# The platform is the toolkit's: the last -platform word, else QT_QPA_PLATFORM.
arguments=() platform=${QT_QPA_PLATFORM:-} word_of=
for a in "$@"; do
    if [ -n "$word_of" ]; then
        [ "$word_of" != -platform ] || platform=$a
        word_of=
        arguments+=("$a")
        continue
    fi
    case $a in
    -*)
        option=$a
        [[ $a != --?* ]] || option=${a#-}
        [[ $options_with_word != *[[:space:]]"$option"[[:space:]]* ]] || word_of=$option
        arguments+=("$a")
        ;;
    /* | "") arguments+=("$a") ;;
    *) arguments+=("$PWD/$a") ;;
    esac
done
# The program shows a window: the X and Wayland platforms (the toolkit's default is one of them)
# need a display, and without one the toolkit aborts the program, after the packages and the
# build. Said before either. QT_QPA_PLATFORM may list platforms to try in turn ("wayland;xcb"),
# each with its options after a colon.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    needs_display=1
    IFS=';' read -ra tried <<<"$platform"
    for p in "${tried[@]}"; do
        case ${p%%:*} in xcb | wayland*) ;; *) needs_display= ;; esac
    done
    if [ -n "$needs_display" ]; then
        printf '%s\n' "tools/run.sh: the program shows a window, and no display is set for it (neither DISPLAY" \
            "nor WAYLAND_DISPLAY). Start it in a terminal of a desktop session; nothing was installed or" \
            "built. The test command, tools/test.sh, needs no display." >&2
        exit 1
    fi
fi
cd "$(dirname "$0")/.."
tools/install-deps.sh
# What an install of this build folder lays out, too: the icons' fixed sizes and the compressed
# manual page and change log. Compiled as the test command compiles (tools/test.sh), -Werror
# included: the two share the objects in build/, so neither compiles again what the other did, and
# this build is the same whichever command ran before it (the test command's benchmarks are only
# targets more, not built here).
BUILD_TARGET="quorvane quorvane_manuals quorvane_icons quorvane_docs" tools/build.sh -DQUORVANE_WERROR=ON
exec build/src/quorvane "${arguments[@]}"
