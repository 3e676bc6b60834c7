#!/usr/bin/env bash
# Plays the newcomer at the start command, for tools/try-fresh.sh, inside the fresh root under an X
# server: starts the start command in the background, waits for the program's window, screenshots
# the title panel, presses Enter, screenshots the window and reads its icon property, opens
# Help > 2D User Manual (alt+H, Enter) and screenshots the answer; then ends the program. Fails when
# the program shows no window in time, when it shows a message at its start (a document named on
# the start command's line that it could not open, say), when the window has no icon, or when Help
# answers with a message (909: no viewer) rather than with a viewer's window: the root has a viewer.
#
# Usage: try-start.sh <shot folder> <start command...>
set -u
shots=$1
shift
# The start command builds the program first; once the program runs, its window is a matter of
# seconds.
build_limit=${TRY_START_BUILD_LIMIT:-3600} window_limit=${TRY_START_WINDOW_LIMIT:-120}
answer_limit=${TRY_START_ANSWER_LIMIT:-30} end_limit=${TRY_START_END_LIMIT:-10}

# In a session of its own (setsid, which a child of this shell enters without a new process),
# so that its process group is the start command with all it runs: the build's compilers, then
# the program.
setsid "$@" </dev/null >"$shots/start.log" 2>&1 &
pid=$!
# Ends the start command's whole group, the program killed outright when it has not ended within
# end_limit s, and what it left running with it; so that all is gone before the X server is.
end_program() {
    kill -- "-$pid" 2>/dev/null
    local i
    for ((i = 0; i < end_limit * 10; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL -- "-$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}
fail() {
    echo "FAIL: $*"
    end_program
    exit 1
}

started=$(date +%s) running=
w=
until [ -n "$w" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "the start command ended:"; tail -20 "$shots/start.log"; exit 1; }
    now=$(date +%s)
    # The start command ends by running the program in its own place.
    if [ -z "$running" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = quorvane ]; then
        running=$now
        echo "program started $((now - started)) s after the start command"
    fi
    if [ -z "$running" ] && [ $((now - started)) -ge "$build_limit" ]; then
        tail -20 "$shots/start.log"
        fail "the start command did not start the program within $build_limit s"
    fi
    [ -z "$running" ] || [ $((now - running)) -lt "$window_limit" ] ||
        fail "the program showed no window within $window_limit s"
    sleep 1
    w=$(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null | head -1)
done
echo "window shown $(($(date +%s) - started)) s after the start command"
# Whether the program shows its message box.
message_shown() {
    local v
    for v in $(xdotool search --onlyvisible --name '^(Message|Messaggio)$' 2>/dev/null); do
        [ "$(xdotool getwindowpid "$v" 2>/dev/null)" != "$pid" ] || return 0
    done
    return 1
}
sleep 5
import -window root "$shots/1-title.png"
message_shown && fail "the program showed a message at its start (1-title.png)"
xdotool windowfocus --sync "$w" key Return
sleep 3
import -window root "$shots/2-window.png"
message_shown && fail "the program showed a message at its start (2-window.png)"
w=$(xdotool search --onlyvisible --name '^Quorvane$' | head -1)

# The icon the desktop shows for the window: the sizes the program set on it.
icons=$(xprop -id "$w" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sed 's/Icon (\(.*\))/\1/' |
    tr -d ' ' | tr '\n' ' ')
[ -n "$icons" ] || fail "the window has no icon (_NET_WM_ICON): $(xprop -id "$w" _NET_WM_ICON | head -1)"
echo "window icon (_NET_WM_ICON): $icons"

xdotool windowfocus --sync "$w" key alt+h
sleep 1
import -window root "$shots/3-help-menu.png"
xdotool key Return
# Help's answer: a window of another program (the viewer), or the program's message box.
answer=
for _ in $(seq "$answer_limit"); do
    sleep 1
    for v in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        name=$(xdotool getwindowname "$v" 2>/dev/null)
        if [ "$(xdotool getwindowpid "$v" 2>/dev/null)" != "$pid" ]; then
            answer="viewer: $name"
        elif [ -z "$answer" ]; then
            case $name in Message | Messaggio) answer=message ;; esac
        fi
    done
    [ -n "$answer" ] && break
done
sleep 3
import -window root "$shots/4-manual.png"
echo "windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
echo "manuals:"
ls -l "$(dirname "$(readlink "/proc/$pid/exe")")/B"
case $answer in
viewer:*) echo "Help answered by a $answer" ;;
message) fail "Help answered with a message, not a viewer (909: no program set up for PDF files)" ;;
*) fail "Help answered nothing within $answer_limit s" ;;
esac
end_program
