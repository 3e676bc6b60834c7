#!/usr/bin/env bash
# The scripts of tools/ that run as root, install packages or play the newcomer. Every command that
# would change the machine (mount, umount, debootstrap, apt-get, sudo) or needs a display (xdotool,
# xprop, import) is a stand-in that writes down how it was called or answers as the case needs.
#
# Usage: scripts_test.sh <tools folder>
set -uo pipefail
tools=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
calls=$scratch/calls
said=$scratch/said

# --- The scratch roots (debian-root.sh) ---------------------------------------------------------
# Runs <commands> in a shell that has sourced debian-root.sh with $root set and the stand-ins in
# place, the machine's apt sources naming <archive> (none when empty). The calls, the exit trap's
# included, go to $calls, what the helpers say to $said.
with_root() { # <root> <archive> <commands>
    : >"$calls"
    (
        source "$tools/debian-root.sh"
        root=$1 machine_archive=$2
        mount() { echo "mount $*" >>"$calls"; }
        umount() { echo "umount $*" >>"$calls"; }
        debootstrap() {
            echo "debootstrap $*" >>"$calls"
            local target=${*: -2:1}
            mkdir -p "$target/usr/bin" "$target/etc" && touch "$target/usr/bin/apt-get" && chmod +x "$target/usr/bin/apt-get"
        }
        apt-get() {
            if [ "$1" = indextargets ]; then
                [ -z "$machine_archive" ] || echo "$machine_archive"
            else
                echo "apt-get $*" >>"$calls"
            fi
        }
        eval "$3"
    ) 2>"$said"
}
archive=the-machines-own-archive # whatever apt-get indextargets names; passed on as it stands

# Refused before anything is made, mounted or unmounted: "/", "/" under another name, and a
# folder the scripts did not make, also when named through a folder that does not exist yet.
mkdir "$scratch/theirs" && echo kept >"$scratch/theirs/file"
ln -s / "$scratch/slash"
for root in / "$scratch/slash" "$scratch/theirs" "$scratch/theirs/new/.."; do
    with_root "$root" "$archive" 'root_make || echo "make refused" >>"$calls"
        root_mount || echo "mount refused" >>"$calls"'
    [ "$(cat "$calls")" = $'make refused\nmount refused' ] || fail "$root not refused: $(tr '\n' '|' <"$calls")"
    grep -q "^refused: $root " "$said" || fail "$root refused without saying why: $(cat "$said")"
done
[ "$(ls -A "$scratch/theirs")" = file ] && [ "$(cat "$scratch/theirs/file")" = kept ] ||
    fail "a folder the scripts did not make was changed"

# A new root is made from the machine's archive, with the mark; mounted, and unmounted at the end.
made=$scratch/made
with_root "$made" "$archive" 'root_make git && root_mount'
[ "$(cat "$calls")" = "debootstrap --variant=minbase --include=git bookworm $made $archive
mount -t proc proc $made/proc
mount --rbind /dev $made/dev
mount --make-rslave $made/dev
mount -t sysfs -o ro sysfs $made/sys
umount -R $made/sys
umount -R $made/dev
umount -R $made/proc" ] || fail "a new root: $(cat "$calls" "$said")"
# Made once, it is taken again as it is.
with_root "$made" "$archive" 'root_make && root_mount'
[ "$(grep -c '^debootstrap' "$calls")" -eq 0 ] && [ "$(grep -c '^mount -t proc' "$calls")" -eq 1 ] ||
    fail "a root made before: $(cat "$calls" "$said")"

# A link planted in a root made before leads nowhere on the machine: the root gets its own copy.
if [ -e /etc/resolv.conf ]; then
    echo "the machine's" >"$scratch/machine-file"
    ln -sf "$scratch/machine-file" "$made/etc/resolv.conf"
    with_root "$made" "$archive" 'root_mount'
    [ "$(cat "$scratch/machine-file")" = "the machine's" ] && [ ! -L "$made/etc/resolv.conf" ] &&
        cmp -s /etc/resolv.conf "$made/etc/resolv.conf" || fail "a link planted in the root was followed: $(cat "$said")"
fi

# Apt sources without a Debian 12 archive: said so, nothing made.
with_root "$scratch/none" "" 'root_make'
[ ! -e "$scratch/none" ] && ! grep -q '^debootstrap' "$calls" && grep -q "no Debian 12 archive" "$said" ||
    fail "no archive: $(cat "$calls" "$said")"

# The README's commands as tools/try-fresh.sh finds them to run them (outside CI): the lines for a
# minimal system (a block inside a list item, one line each), the start and the test command.
readme=$tools/../README.md
(
    source "$tools/debian-root.sh"
    [ "$(readme_blocks "$readme" "What you need" $'\n' | tr '\n' '|')" = "apt-get install git sudo|adduser <user>|adduser <user> sudo|" ] &&
        [ "$(readme_blocks "$readme" "Start the program")" = tools/run.sh ] &&
        [ "$(readme_blocks "$readme" "Run the tests")" = tools/test.sh ]
) || fail "the README's commands are not where tools/try-fresh.sh finds them"

# --- install-deps.sh: apt-get sees DEBIAN_FRONTEND, as root and through sudo --------------------
bin=$scratch/bin
mkdir "$bin"
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$bin/$1" && chmod +x "$bin/$1"; }
stub dpkg-query 'exit 1' # nothing installed yet
stub apt-get "echo \"apt-get DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-} \$*\" >>$calls"
stub id 'echo "$UID_SEEN"'
# sudo starts the command in an environment of its own (its default env_reset).
stub sudo 'exec env -i PATH="$PATH" "$@"'
for uid in 1000 0; do
    : >"$calls"
    env -u DEBIAN_FRONTEND PATH="$bin:$PATH" UID_SEEN=$uid bash "$tools/install-deps.sh" >/dev/null 2>&1 ||
        fail "install-deps.sh as uid $uid ended with an error"
    grep -q "^apt-get DEBIAN_FRONTEND=noninteractive install " "$calls" ||
        fail "as uid $uid, apt-get install without DEBIAN_FRONTEND: $(tr '\n' '|' <"$calls")"
done

# --- try-start.sh: the newcomer at the start command --------------------------------------------
# The start command runs a program named quorvane, which notes its process and waits. The screen
# as the case has it: no window; a window without an icon; Help answered by the program's message
# box; Help answered by a viewer's window, also by a program that ignores SIGTERM; a message box at
# the start (a document it could not open). And a start command still building (a compiler that
# runs on) when its time is up.
play_case() { # <case>: runs try-start.sh in a folder of its own, its output in out, its status in status
    local dir=$scratch/$1
    mkdir -p "$dir/bin" "$dir/shots"
    if [ "$1" = deaf ]; then
        printf '#!/bin/sh\ntrap "" TERM\necho $$ >%s/pid\nwhile :; do sleep 1; done\n' "$dir" >"$dir/quorvane"
    else
        printf '#!/bin/sh\necho $$ >%s/pid\nwhile sleep 1; do :; done\n' "$dir" >"$dir/quorvane"
    fi
    if [ "$1" = building ]; then
        printf '#!/bin/sh\nsleep 1000 &\necho $! >%s/compiler\nwait\n' "$dir" >"$dir/start"
    else
        printf '#!/bin/sh\nexec %s/quorvane\n' "$dir" >"$dir/start"
    fi
    printf '#!/bin/sh\ntouch "$3"\n' >"$dir/bin/import"
    cat >"$dir/bin/xprop" <<XPROP
#!/bin/sh
[ $1 = no-icon ] && { echo "_NET_WM_ICON:  not found."; exit 0; }
printf '_NET_WM_ICON(CARDINAL) = \tIcon (16 x 16):\n\t..\n\n\tIcon (32 x 32):\n\t..\n'
XPROP
    # Windows: 1 the program's, 2 Help's answer once alt+h and Return were pressed.
    cat >"$dir/bin/xdotool" <<XDOTOOL
#!/bin/bash
case "\$*" in
"search --onlyvisible --name ^Quorvane\$") case $1 in no-window | building) ;; *) echo 1 ;; esac ;;
"search --onlyvisible --name ^(Message|Messaggio)\$") [ $1 = start-message ] && echo 3 ;;
"getwindowpid 3") cat $dir/pid ;;
*"key alt+h") touch $dir/menu ;;
*"key Return") [ -e $dir/menu ] && touch $dir/answered ;;
"search --onlyvisible --name .") echo 1; [ -e $dir/answered ] && echo 2 ;;
"getwindowname 1") echo Quorvane ;;
"getwindowname 2") case $1 in viewer | deaf) echo manual_2d_en.pdf ;; *) echo Message ;; esac ;;
"getwindowpid 1") cat $dir/pid ;;
"getwindowpid 2") case $1 in viewer | deaf) echo 1 ;; *) cat $dir/pid ;; esac ;;
esac
exit 0
XDOTOOL
    chmod +x "$dir"/quorvane "$dir"/start "$dir"/bin/*
    (cd "$dir" && PATH="$dir/bin:$PATH" TRY_START_BUILD_LIMIT=2 TRY_START_WINDOW_LIMIT=2 TRY_START_ANSWER_LIMIT=3 \
        TRY_START_END_LIMIT=2 timeout 60 bash "$tools/try-start.sh" "$dir/shots" "$dir/start" >"$dir/out" 2>&1
    echo $? >"$dir/status")
}
# Whether process <pid> has ended (a zombie has).
ended() { # <pid>
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null)
    [ -z "$state" ] || [ "${state#Z}" != "$state" ]
}
cases=(
    "no-window|1|FAIL: the program showed no window within 2 s|pid"
    "no-icon|1|FAIL: the window has no icon (_NET_WM_ICON)|pid"
    "start-message|1|FAIL: the program showed a message at its start|pid"
    "message|1|FAIL: Help answered with a message, not a viewer|pid"
    "viewer|0|Help answered by a viewer: manual_2d_en.pdf|pid"
    "deaf|0|Help answered by a viewer: manual_2d_en.pdf|pid"
    "building|1|FAIL: the start command did not start the program within 2 s|compiler"
)
for c in "${cases[@]}"; do
    play_case "${c%%|*}" &
done
wait
for c in "${cases[@]}"; do
    IFS='|' read -r name status line process <<<"$c"
    dir=$scratch/$name
    [ "$(cat "$dir/status")" = "$status" ] && grep -qF "$line" "$dir/out" ||
        fail "try-start.sh, $name: exit $(cat "$dir/status"), expected $status and \"$line\":
$(cat "$dir/out")"
    if [ ! -e "$dir/$process" ] || ! ended "$(cat "$dir/$process")"; then
        fail "try-start.sh, $name: the $process was not ended"
        [ -e "$dir/$process" ] && kill -KILL "$(cat "$dir/$process")"
    fi
done
grep -q "window icon (_NET_WM_ICON): 16x16 32x32" "$scratch/viewer/out" || fail "the icon's sizes not read"

# --- run.sh, then test.sh: one build for both -----------------------------------------------------
# The README's two commands in a fresh clone (a folder of links to the source), the packages taken
# as installed and no test run; their build step asks ninja which commands it would run rather than
# running them. Ninja compiles an object again when its command changed, so the test command must
# give every object the start command compiled the same command, and the start command must give
# them the same whatever ran before it.
clone=$scratch/clone
mkdir "$clone" "$scratch/readme-bin"
for f in "$tools"/../* "$tools"/../.[!.]*; do
    case ${f##*/} in build* | .git) ;; *) ln -s "$(realpath "$f")" "$clone/" ;; esac
done
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$scratch/readme-bin/$1" && chmod +x "$scratch/readme-bin/$1"; }
stub dpkg-query 'echo "install ok installed"'
stub ctest 'exit 0'
printf '#!/bin/sh\n' >"$scratch/program" # the program's stand-in
stub cmake "if [ \"\$1\" != --build ]; then exec $(command -v cmake) \"\$@\"; fi
dir=\$2
shift 2
[ \"\${1:-}\" != --target ] || shift
ninja -C \"\$dir\" -t commands \"\$@\" >\"\$COMMANDS\" && cp $scratch/program \"\$dir/src/quorvane\" && chmod +x \"\$dir/src/quorvane\""
readme_command() { # <script> <name of its commands>: the compile commands, one a line, in <name>
    PATH="$scratch/readme-bin:$PATH" COMMANDS=$scratch/$2.all DISPLAY=:0 "$clone/tools/$1" >"$scratch/$2.log" 2>&1 ||
        fail "$1 ended with an error: $(tail -5 "$scratch/$2.log")"
    grep -E -- ' -o [^ ]+\.o -c ' "$scratch/$2.all" | sort >"$scratch/$2"
}
readme_command run.sh start
readme_command test.sh test
readme_command run.sh start-again
again=$(comm -23 "$scratch/start" "$scratch/test" | wc -l)
echo "compile steps: the start command $(wc -l <"$scratch/start"), then the test command $(comm -13 "$scratch/start" "$scratch/test" | wc -l), of which again $again"
grep -q '/main\.cpp\.o -c ' "$scratch/start" || fail "the start command compiles no program: $(head -3 "$scratch/start.log")"
[ "$again" -eq 0 ] || fail "the test command compiles again $again objects of the start command's"
cmp -s "$scratch/start" "$scratch/start-again" ||
    fail "after the test command, the start command compiles differently: $(diff "$scratch/start" "$scratch/start-again" | head -2 | cut -c1-300)"
without=$(grep -vc -- ' -Werror ' "$scratch/test")
[ "$without" -eq 0 ] || fail "the test command compiles $without objects without -Werror"

# --- run.sh: the arguments and the display ------------------------------------------------------
# In a copy whose packages and build are stand-ins that write down their call, the program one
# that writes down its arguments.
light=$scratch/light
mkdir -p "$light/tools" "$light/build/src"
ln -s "$tools/run.sh" "$light/tools/run.sh"
printf '#!/bin/sh\necho "$(basename "$0")" >>%s\n' "$calls" >"$light/tools/install-deps.sh"
cp "$light/tools/install-deps.sh" "$light/tools/build.sh"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >%s\n' "$scratch/opened" >"$light/build/src/quorvane"
chmod +x "$light/tools/install-deps.sh" "$light/tools/build.sh" "$light/build/src/quorvane"
# Runs run.sh in <folder> with only the display variables given, the arguments separated by ";".
light_run() { # <folder> <variables> <arguments>
    local arguments=()
    [ -z "$3" ] || IFS=';' read -ra arguments <<<"$3"
    : >"$calls"
    rm -f "$scratch/opened"
    # shellcheck disable=SC2086 # the variables are words
    (cd "$1" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $2 "$light/tools/run.sh" "${arguments[@]}" \
        >"$scratch/run.out" 2>&1)
}

# Started from another folder, the program gets the documents named relative to it as full names
# in it, a missing one too (the clone's file of that name is not the user's); a full name goes as
# it is, and so do an option and the word after one that takes it, also where a file of the word's
# name lies in the folder.
d=$scratch/documents e=$scratch/elsewhere
mkdir -p "$d/sub" "$e" "$light/examples"
touch "$d/plan.pn2" "$d/sub/a plan.pn2" "$d/doc.pn2" "$d/offscreen" "$d/fusion" "$scratch/full.pn2" \
    "$light/examples/1.pn2"
arguments_cases=(
    # folder | arguments | what the program gets
    "$d|plan.pn2;sub/a plan.pn2;./plan.pn2|$d/plan.pn2;$d/sub/a plan.pn2;$d/./plan.pn2"
    "$d|missing.pn2|$d/missing.pn2"
    "$e|examples/1.pn2|$e/examples/1.pn2"
    "$e|$scratch/full.pn2|$scratch/full.pn2"
    "$e|-platform;offscreen|-platform;offscreen"
    "$d|-platform;offscreen|-platform;offscreen"
    "$d|--platform;offscreen;plan.pn2|--platform;offscreen;$d/plan.pn2"
    "$d|-style;fusion;doc.pn2|-style;fusion;$d/doc.pn2"
    "$d|-reverse;doc.pn2|-reverse;$d/doc.pn2"
)
for c in "${arguments_cases[@]}"; do
    IFS='|' read -r folder given expected <<<"$c"
    light_run "$folder" DISPLAY=:0 "$given" || fail "run.sh $given ended with an error: $(cat "$scratch/run.out")"
    [ "$(tr '\n' ';' <"$scratch/opened" 2>/dev/null)" = "$expected;" ] ||
        fail "run.sh $given in ${folder##*/}: the program got $(tr '\n' ';' <"$scratch/opened" 2>/dev/null)"
done

# Without a display for the program's window, run.sh says so before the packages and the build;
# a platform that needs none goes on. The command line's platform comes before the variable's.
display_cases=(
    # variables | arguments | goes on
    "||"
    "QT_QPA_PLATFORM=xcb||"
    "QT_QPA_PLATFORM=wayland-egl;xcb||"
    "QT_QPA_PLATFORM=offscreen|-platform;xcb|"
    "|-platform;wayland;plan.pn2|"
    "QT_QPA_PLATFORM=offscreen||yes"
    "QT_QPA_PLATFORM=wayland;offscreen||yes"
    "|-platform;vnc:size=800x600|yes"
    "QT_QPA_PLATFORM=xcb|--platform;minimal|yes"
    "DISPLAY=:0||yes"
    "WAYLAND_DISPLAY=wayland-0||yes"
)
for c in "${display_cases[@]}"; do
    IFS='|' read -r variables given goes <<<"$c"
    light_run "$d" "$variables" "$given"
    status=$?
    if [ -n "$goes" ]; then
        [ $status -eq 0 ] && [ "$(tr '\n' ' ' <"$calls")" = "install-deps.sh build.sh " ] && [ -e "$scratch/opened" ] ||
            fail "run.sh with \"$variables\" $given did not go on: exit $status, $(tr '\n' ' ' <"$calls") $(cat "$scratch/run.out")"
    else
        [ $status -ne 0 ] && [ ! -s "$calls" ] && [ ! -e "$scratch/opened" ] && grep -q "no display" "$scratch/run.out" &&
            grep -q "tools/test.sh, needs no display" "$scratch/run.out" ||
            fail "run.sh with \"$variables\" $given did not stop at once: exit $status, $(tr '\n' ' ' <"$calls") $(cat "$scratch/run.out")"
    fi
done

# --- test.sh: as many tests at once as the build's jobs -------------------------------------------
ln -s "$tools/test.sh" "$light/tools/test.sh"
mkdir -p "$scratch/ctest-bin"
printf '#!/bin/sh\necho "ctest $*" >>%s\n' "$calls" >"$scratch/ctest-bin/ctest"
chmod +x "$scratch/ctest-bin/ctest"
jobs_cases=(
    # variables | the ctest call
    "|ctest --output-on-failure -j$(nproc)"
    "CMAKE_BUILD_PARALLEL_LEVEL=2|ctest --output-on-failure -j2"
)
for c in "${jobs_cases[@]}"; do
    IFS='|' read -r variables expected <<<"$c"
    : >"$calls"
    # shellcheck disable=SC2086 # the variables are words
    env -u CMAKE_BUILD_PARALLEL_LEVEL $variables PATH="$scratch/ctest-bin:$PATH" "$light/tools/test.sh" \
        >"$scratch/test.out" 2>&1 || fail "test.sh with \"$variables\" ended with an error: $(cat "$scratch/test.out")"
    [ "$(grep '^ctest' "$calls")" = "$expected" ] ||
        fail "test.sh with \"$variables\": $(grep '^ctest' "$calls"), not $expected"
done

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
