#!/bin/sh
# Runs a command with DISPLAY set to an X server of its own (Xvfb, 1600x1000, 24 bits), ended after
# the command; exits with the command's status. The server takes the first display number that no
# running server holds, as the system's sockets tell, not as lock files in /tmp tell: so it cannot
# clash with a server outside the chroot this may run in, whose lock files the chroot does not see.
#
# Usage: with-xvfb.sh <command...>
set -u
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -s "$number" ] && break
    sleep 0.1
done
[ -s "$number" ] || { echo "Xvfb did not start" >&2; kill "$server" 2>/dev/null; rm -f "$number"; exit 1; }
DISPLAY=:$(cat "$number")
export DISPLAY
rm -f "$number"
"$@"
status=$?
kill "$server"
wait "$server" 2>/dev/null
exit $status
