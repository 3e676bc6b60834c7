#!/usr/bin/env bash
# Installs the program into a scratch folder (DESTDIR, prefix /usr) and checks it as a desktop sees
# it: the layout, the desktop entry and the listing (their validators), the documents' file type
# (through the shared-mime-info database and GLib, as a file manager reads them), and the
# installed program itself, started by opening a document and started from a folder its user
# cannot write; then one user's install outside /usr, started from its desktop entry, and removed
# with the README's commands.
#
# The program must not be able to write its own folder, as on a real installation. Run by root
# (as in CI), where no permission stops a write, the program runs as the unprivileged user
# "nobody" (setpriv); run by anyone else, the installed tree is made read-only.
#
# Usage: install_test.sh <build folder> <source folder> <probe plugin> <version>
set -uo pipefail
umask 022 # the program runs as another user, who must read what the test lays out
build=$1 source=$2 probe=$3 version=$4
app_id=example.quorvane.Quorvane
mime_type=application/x-quorvane

scratch=$(mktemp -d)
cleanup() { chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"; }
trap cleanup EXIT
chmod 755 "$scratch"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

root=$scratch/root
prefix=$root/usr
lib=$prefix/lib/quorvane
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

# --- The layout -------------------------------------------------------------------------------
[ -x "$lib/quorvane" ] || fail "no program in lib/quorvane"
[ "$(readlink -f "$prefix/bin/quorvane")" = "$(readlink -f "$lib/quorvane")" ] ||
    fail "bin/quorvane does not lead to the program"
# A, C, D and D3 as they ship; B with whatever manuals the build made beside the program.
for folder in A C D D3; do
    diff -r -x .gitkeep "$source/data/$folder" "$lib/$folder" >/dev/null || fail "$folder differs from data/$folder"
done
[ -d "$lib/B" ] || fail "no folder B"
for manual in "$(dirname "$(readlink -f "$build/src/quorvane")")"/B/*.pdf; do
    [ -e "$manual" ] || continue
    cmp -s "$manual" "$lib/B/$(basename "$manual")" || fail "manual $(basename "$manual") not installed"
done
share=$prefix/share
for f in applications/$app_id.desktop metainfo/$app_id.metainfo.xml mime/packages/quorvane.xml \
         icons/hicolor/scalable/apps/quorvane.svg icons/hicolor/scalable/mimetypes/application-x-quorvane.svg \
         man/man1/quorvane.1.gz doc/quorvane/copyright doc/quorvane/changelog.gz; do
    [ -s "$share/$f" ] || fail "missing share/$f"
done
# Each fixed size is a PNG of that size (width and height from its header).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
icon_sizes=(16 22 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    for icon in apps/quorvane mimetypes/application-x-quorvane; do
        png=$share/icons/hicolor/${size}x$size/$icon.png
        [ "$(head -c 4 "$png" 2>/dev/null | tail -c 3)" = PNG ] && [ "$(png_size "$png")" = "${size}x$size" ] ||
            fail "icon $icon at $size"
    done
done

# --- Validators, and the version everywhere it is written ---------------------------------------
desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log"; fail "appstreamcli validate"; }
grep -q "<release version=\"$version\"" "$share/metainfo/$app_id.metainfo.xml" ||
    fail "the listing's newest release is not $version"
# Whole outputs are captured before they are searched: a reader that stops at its first match
# would end the writer with SIGPIPE, which pipefail reports as a failure.
newest=$(zcat "$share/doc/quorvane/changelog.gz") && grep -q "^quorvane ($version)" <<<"${newest%%$'\n'*}" ||
    fail "the change log's newest entry is not $version"

# --- The file type, through the shared-mime-info database as file managers read it --------------
# The caches that the system's package triggers make on a real installation.
export XDG_DATA_DIRS=$share:/usr/share XDG_DATA_HOME=$scratch/nothing
update-mime-database "$share/mime" || fail "update-mime-database"
update-desktop-database "$share/applications" || fail "update-desktop-database"
content_types() { # path<TAB>type for each file, the type guessed as a file manager does
    gio info -a standard::content-type "$@" | awk '/^local path:/ {p = substr($0, 13)} /standard::content-type:/ {print p "\t" $2}'
}
expect_type() { # <expected: yes or no> <files...>: whether each file is a document
    local want=$1 path type
    shift
    while IFS=$'\t' read -r path type; do
        if [ "$want" = yes ] && [ "$type" != $mime_type ]; then fail "$path is $type, not a document"; fi
        if [ "$want" = no ] && [ "$type" = $mime_type ]; then fail "$path taken for a document"; fi
    done < <(content_types "$@")
}
# Every example document and fixture, by its name and by its content alone (a copy without a
# telling name).
mkdir "$scratch/by_content"
documents=("$source"/data/D/*.pn[028] "$source"/data/D3/*.pn2 "$source"/examples/*.pn2 "$source"/tests/fixtures/*.pn[028])
n=0
for d in "${documents[@]}"; do cp "$d" "$scratch/by_content/document$((n += 1))"; done
expect_type yes "${documents[@]}" "$scratch"/by_content/document*
# Files that are no documents, among them some that begin almost like one.
mkdir "$scratch/unrelated"
printf 'cilindri are round\n' >"$scratch/unrelated/near1"
printf 'Cilindri\r\n1,2\r\n' >"$scratch/unrelated/near2"
printf 'cilindri' >"$scratch/unrelated/near3"
printf ' linee\r\n' >"$scratch/unrelated/near4"
printf 'hello\n' >"$scratch/unrelated/plan.pn2.bak"
for f in "$source"/README.md "$source"/CMakeLists.txt "$source"/data/C/*.exe "$source"/data/A/*.exe \
         "$share"/icons/hicolor/scalable/apps/quorvane.svg "$share"/icons/hicolor/48x48/apps/quorvane.png; do
    cp "$f" "$scratch/unrelated/$(basename "$f")"
    cp "$f" "$scratch/unrelated/$(basename "$f" | tr -c 'a-zA-Z0-9\n' _)_no_extension"
done
expect_type no "$scratch"/unrelated/*
# A double click on a document asks for the applications of its type: the program's entry.
applications=$(PATH=$prefix/bin:$PATH gio mime $mime_type) && grep -q "^Default application.*$app_id.desktop" <<<"$applications" || fail "the desktop entry is not registered for $mime_type"

# --- The installed program -------------------------------------------------------------------
mkdir -p "$scratch/plugins/generic" "$scratch/home" "$scratch/documents" "$scratch/read_only"
cp "$probe" "$scratch/plugins/generic/"
# A screen as wide as the program needs (the offscreen platform's own is 800 pixels).
echo '{"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 1000}]}' >"$scratch/screen.json"
cp "$source/tests/fixtures/circuit.pn2" "$scratch/documents/a circuit.pn2"
printf 'cilindri\r\nthis is, no cylinder\r\n' >"$scratch/documents/broken.pn2"
home=$scratch/home
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown -R 65534:65534 "$home"
else
    chmod -R a-w "$root" "$scratch/read_only"
fi
listing() { (cd "$root" && find . -printf '%p %s %T@\n' | sort); }
listing >"$scratch/before"

# Runs a command as the program's user, with the probe in the program, in a clean environment
# (its PATH $probe_path when set), from the read-only folder; waits for the probe's report (the
# program may have been started by another process) and prints it. The command's exit status is
# left in $scratch/run.status.
run_probed() { # <command to report through> <menu command or ""> <command...>
    local report=$home/report.txt
    rm -f "$report"
    (cd "$scratch/read_only" && "${as_user[@]}" env -i PATH="${probe_path:-$prefix/bin:/usr/bin:/bin}" HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_DATA_DIRS="$XDG_DATA_DIRS" \
        XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" QT_PLUGIN_PATH="$scratch/plugins" \
        QT_QPA_GENERIC_PLUGINS=quorvaneprobe QUORVANE_PROBE_REPORT="$report" QUORVANE_PROBE_COMMAND="$1" \
        QUORVANE_PROBE_ICONS="$share/icons/hicolor" QUORVANE_PROBE_ANSWER="${probe_answer:-}" \
        timeout 60 "${@:2}" >"$scratch/run.log" 2>&1)
    echo $? >"$scratch/run.status"
    for _ in $(seq 600); do [ -s "$report" ] && break; sleep 0.1; done
    cat "$report" 2>/dev/null || { cat "$scratch/run.log"; echo "no report"; }
}
chmod 700 "$home"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$home"

# Opened as a double click opens it: through GLib, which finds the program from the document's
# type and its desktop entry. The name holds a blank, which must reach the program whole.
out=$(run_probed "" gio open "$scratch/documents/a circuit.pn2")
grep -qx "status=File Name: a circuit.pn2" <<<"$out" || fail "the opened document is not shown: $out"
grep -q "^dialog=" <<<"$out" && fail "a message on opening a good document: $out"
# The window's icon has each picture the installation ships, at its own size, whether the desktop
# has an icon theme or not (no hicolor index among the data folders, as on a minimal system).
shipped_icon="icon=$(IFS=,; echo "${icon_sizes[*]}")"
grep -qx "$shipped_icon" <<<"$out" || fail "with an icon theme, the window's icon is not $shipped_icon: $out"
out=$(XDG_DATA_DIRS=$share run_probed "" quorvane "$scratch/documents/a circuit.pn2")
grep -qx "$shipped_icon" <<<"$out" || fail "without an icon theme, the window's icon is not $shipped_icon: $out"
# A broken document is refused with a message and the program goes on with an empty sheet.
out=$(run_probed "" quorvane "$scratch/documents/broken.pn2")
grep -q "^dialog=" <<<"$out" || fail "no message for a broken document: $out"
grep -q "^status=.*broken" <<<"$out" && fail "a broken document taken: $out"

# File > Exit and the close box are the ordinary end, a success to whatever started the program
# (a shell's "&&", the desktop's opener): status 0.
for end in Exit close; do
    out=$(probe_answer=OK run_probed "$end" quorvane "$scratch/documents/a circuit.pn2")
    grep -qx "status=File Name: a circuit.pn2" <<<"$out" || fail "$end: the opened document is not shown: $out"
    [ "$(cat "$scratch/run.status")" = 0 ] || fail "$end ended with status $(cat "$scratch/run.status"): $out"
done

# Without a document, from a folder it cannot write: the settings are the user's, in the
# configuration folder, seeded with every shipped default, and a change is kept there.
out=$(run_probed Italian quorvane)
grep -q "^dialog=" <<<"$out" && fail "a message on the first start: $out"
for f in "$source"/data/C/*; do
    [ -f "$home/.config/quorvane/C/$(basename "$f")" ] || fail "settings file $(basename "$f") not in the configuration folder"
done
[ "$(head -1 "$home/.config/quorvane/C/nnn.exe" | tr -d '\r')" = Italiano ] || fail "the language chosen was not kept"
out=$(run_probed "" quorvane)
grep -q "^menus=.*&Lingua" <<<"$out" || fail "the next start does not speak Italian: $out"
[ -z "$(ls -A "$scratch/read_only")" ] || fail "the program wrote into the folder it was started from"
listing | diff "$scratch/before" - || fail "the installed tree changed"

# --- The install step's rewrite of the entry's command ------------------------------------------
# An entry without the command it rewrites (no Exec line, or one naming another command) fails the
# step, which says so and leaves the entry as it was.
for exec_key in "" "Exec=another %f"; do
    entry=$scratch/entry/share/applications/entry.desktop
    mkdir -p "${entry%/*}"
    printf '[Desktop Entry]\nType=Application\nName=Quorvane\n%s\n' "$exec_key" >"$entry"
    cp "$entry" "$scratch/entry.before"
    cmake -DCMAKE_INSTALL_PREFIX="$scratch/entry" -DQUORVANE_DESKTOP_ENTRY=share/applications/entry.desktop \
        -DQUORVANE_BINDIR=bin -P "$source/dist/desktop_entry.cmake" >"$scratch/entry.log" 2>&1 &&
        fail "an entry with \"$exec_key\" passed the install step: $(cat "$scratch/entry.log")"
    grep -q "Exec=quorvane" "$scratch/entry.log" || fail "an entry with \"$exec_key\" refused without saying why: $(cat "$scratch/entry.log")"
    cmp -s "$entry" "$scratch/entry.before" || fail "an entry with \"$exec_key\" was changed"
done

# --- One user's install -----------------------------------------------------------------------
# Installed straight into a prefix other than /usr, whose bin folder is not on the PATH yet (as
# ~/.local/bin after the first install, until the next login): a double click on a document and
# the menu entry start the program all the same, also from a folder whose name needs quoting.
# Then the README's commands remove it, leaving nothing of the program. (The runs above chose
# Italian, so the status bar's label is left unchecked.)
one_user() { # <prefix>: installs there; the desktop entry's Exec line in $exec_line
    cmake --install "$build" --prefix "$1" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "cmake --install --prefix $1"; }
    desktop-file-validate "$1/share/applications/$app_id.desktop" || fail "desktop-file-validate, prefix $1"
    exec_line=$(grep '^Exec=' "$1/share/applications/$app_id.desktop")
}
one_user "$home/.local"
[ "$exec_line" = "Exec=$home/.local/bin/quorvane %f" ] || fail "the one-user entry's command: $exec_line"
out=$(probe_path=/usr/bin:/bin XDG_DATA_DIRS=/usr/share run_probed "" gio open "$scratch/documents/a circuit.pn2")
grep -q "^status=.*: a circuit.pn2$" <<<"$out" || fail "a double click on a document, one user's install: $out"
# The README's removal: the last block of commands under its heading "Install for a school".
removal=$(awk '/^## / { inside = ($0 == "## Install for a school") }
    inside && /^    / { block = block substr($0, 5) "\n"; next }
    inside && block != "" { last = block; block = "" }
    END { printf "%s", block != "" ? block : last }' "$source/README.md")
grep -q install_manifest <<<"$removal" || fail "the README's removal commands not found: $removal"
mkdir "$scratch/clone" && ln -s "$build" "$scratch/clone/build"
(cd "$scratch/clone" && HOME=$home bash -euc "$removal" >"$scratch/removal.log" 2>&1) ||
    fail "the README's removal commands failed: $removal
$(cat "$scratch/removal.log")"
left=$(grep -rl quorvane "$home/.local"; find "$home/.local" -name '*quorvane*')
[ -z "$left" ] || fail "left after the README's removal: $left"
spaced=$scratch/Mary\'s\ \"$\(home\)\"/.local
one_user "$spaced"
out=$(probe_path=/usr/bin:/bin XDG_DATA_DIRS=/usr/share run_probed "" gio launch "$spaced/share/applications/$app_id.desktop" "$scratch/documents/a circuit.pn2")
grep -q "^status=.*: a circuit.pn2$" <<<"$out" || fail "the menu entry, installed under \"$spaced\" ($exec_line): $out"

if [ $failures -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "install: all checks passed"
