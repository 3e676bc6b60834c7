#!/usr/bin/env bash
# Follows the README as a newcomer would, on a freshly made minimal Debian 12 system: the check to
# run before calling the project set up for a newcomer. Too long for CI (it builds from nothing
# twice, the copy and the package: an hour or more). Run as root.
#
# The commands are the README's own, read from its code blocks (the project's address replaced by
# a copy of this repository, <user> by the newcomer's name). Steps, each timed:
#   1. a root made with debootstrap in a scratch folder (the minimal variant: no git, no sudo, no
#      user but root), which must not exist yet; keep it outside the repository;
#   2. as root, the README's lines for a minimal system, answered as a newcomer types: apt's
#      question yes, adduser's a password twice and the user's details left empty;
#   3. the project as a repository the user can clone;
#   4. what a desktop has that the start command needs: a display (Xvfb in its place), a PDF viewer
#      (the one the package recommends first), xdg-utils, which finds it, and file, which xdg-open
#      asks for a file's type; and the tools that play the user;
#   5. as that user at the desktop: get the source, and the start command, played by
#      tools/try-start.sh: a screenshot of the title panel, Enter, a screenshot of the window and
#      its icon property read, Help > 2D User Manual (alt+H, Enter) and a screenshot of its answer,
#      which must be the viewer's window; then the program is ended;
#   6. the start command again from another folder, with a document named relative to it, played
#      the same way: the program must show no message at its start (it opened the document);
#   7. in that clone, the test command, with no display and no terminal;
#      sudo, which asks for the user's password (typed by an askpass helper where no terminal is),
#      must have asked once for steps 5 to 7;
#   8. in that clone, the install for a school: the package made and installed, then removed;
#   9. in that clone, the install for one user under ~/.local, then its removal.
# CMAKE_BUILD_PARALLEL_LEVEL, where set, is set for the user's commands too, as the README offers.
#
# Usage: tools/try-fresh.sh <scratch root> <report folder> [<repository> [<branch>]]
#   The repository defaults to this one, the branch to the one checked out. The report folder gets
#   the logs and the screenshots. Ends with the steps' times, and fails when a step failed.
set -euo pipefail
# Read whole before it runs, so that an edit of this file meanwhile cannot change the run.
{
root=$(realpath -m "$1") report=$(realpath -m "$2")
repository=$(realpath "${3:-$(dirname "$0")/..}")
branch=${4:-$(git -C "$repository" rev-parse --abbrev-ref HEAD)}
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 1; }
[ ! -e "$root" ] || { echo "$root exists: the check needs a fresh root" >&2; exit 1; }
mkdir -p "$report"
source "$(dirname "$0")/debian-root.sh"
play_start=$(cat "$(dirname "$0")/try-start.sh")
user=newcomer password=newcomer-types-this
home=$root/home/$user

readme=$repository/README.md
mapfile -t root_lines < <(readme_blocks "$readme" "What you need" $'\n' | sed "s|<user>|$user|g")
clone=$(readme_blocks "$readme" "Get the source" | sed 's|<repository>|/srv/quorvane.git|')
start_command=$(readme_blocks "$readme" "Start the program" | head -1)
test_command=$(readme_blocks "$readme" "Run the tests" | head -1)
mapfile -t install_commands < <(readme_blocks "$readme" "Install for a school")
[ ${#root_lines[@]} -gt 0 ] && [ -n "$clone" ] && [ -n "$start_command" ] && [ -n "$test_command" ] &&
    [ ${#install_commands[@]} -eq 4 ] ||
    { echo "the README's commands are not where this script looks for them" >&2; exit 1; }
times=()
failed=0
step() { # <name> <start> [<exit status>]
    local name=$1
    [ -z "${3:-}" ] || name="$name (exit $3)"
    [ "${3:-0}" -eq 0 ] || failed=1
    times+=("$(printf '%-44s %s' "$name" "$(elapsed_since "$2")")")
    echo "== $name: $(elapsed_since "$2")"
}
# The user's commands: in a session of their own, away from any terminal this script runs in, so
# that sudo asks through its askpass helper (where a display is set), as the user would type.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:+export CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL && }
as_newcomer() { # <command>
    as_user "$user" setsid -w env SUDO_ASKPASS=/usr/local/bin/type-password bash -c "$jobs$1"
}

echo "== 1. debootstrap"
t=$(date +%s)
root_make >"$report/debootstrap.log" 2>&1 || { tail "$report/debootstrap.log"; exit 1; }
step "1. minimal Debian 12 root (debootstrap)" "$t"
root_mount

echo "== 2. as root: $(printf '%s; ' "${root_lines[@]}")"
t=$(date +%s)
status=0
for line in "${root_lines[@]}"; do
    echo "# $line"
    if [ "$line" = "adduser $user" ]; then
        # Each answer once the question before it is answered, as typed: the programs that ask
        # read what waits, and would take two answers at once.
        answers=("$password" "$password" "" "" "" "" "" y)
        in_root bash -c "$line" < <(for a in "${answers[@]}"; do sleep 2; printf '%s\n' "$a"; done) || status=$?
    else
        in_root bash -c "$line" < <(yes) || status=$?
    fi
done >"$report/root.log" 2>&1
in_root id "$user" || status=1
step "2. the README's lines for a minimal system" "$t" $status

echo "== 3. repository"
t=$(date +%s)
git clone -q --bare --single-branch --branch "$branch" "file://$repository" "$root/srv/quorvane.git"
in_root chown -R "$user:$user" /srv/quorvane.git
echo "commit: $(git -C "$repository" log -1 --format='%h %s' "$branch" | cut -c1-100)"
step "3. repository" "$t"

echo "== 4. a display, a PDF viewer and screenshot tools"
t=$(date +%s)
in_root apt-get install -y -qq --no-install-recommends xvfb xauth evince xdg-utils file xdotool x11-utils \
    imagemagick >"$report/desktop.log" 2>&1
root_add_xvfb_runner
# The user's password, typed wherever sudo asks for it; each time noted.
install -m 755 /dev/stdin "$root/usr/local/bin/type-password" <<EOF
#!/bin/sh
echo "\$*" >>/tmp/sudo-asked
echo '$password'
EOF
rm -f "$root/tmp/sudo-asked"
printf '%s\n' "$play_start" >"$root/tmp/start.sh"
mkdir -p "$home/shots/start" "$home/shots/document"
in_root chown -R "$user:$user" /home/$user/shots
step "4. a display, PDF viewer, screenshot tools" "$t"

echo "== 5. $clone; $start_command at the desktop"
t=$(date +%s)
status=0
as_newcomer "cd && $clone && with-xvfb bash /tmp/start.sh ~/shots/start $start_command" || status=$?
step "5. clone and start command" "$t" $status
grep "^Installing:" "$home/shots/start/start.log" | cut -c1-300 || true

echo "== 6. the start command from another folder with a relative document"
t=$(date +%s)
status=0
mkdir -p "$home/documents"
cp "$repository/data/D3/5.pn2" "$home/documents/Working Isle.pn2"
in_root chown -R "$user:$user" /home/$user/documents
as_newcomer "cd ~/documents && with-xvfb bash /tmp/start.sh ~/shots/document ../quorvane/$start_command 'Working Isle.pn2'" ||
    status=$?
step "6. start command with a relative document" "$t" $status
for f in "$home"/shots/*/*; do cp "$f" "$report/$(basename "$(dirname "$f")")-$(basename "$f")"; done 2>/dev/null ||
    echo "no screenshots were written"

echo "== 7. $test_command"
t=$(date +%s)
status=0
as_newcomer "cd ~/quorvane && $test_command" </dev/null >"$report/test.log" 2>&1 || status=$?
asked=$(wc -l 2>/dev/null <"$root/tmp/sudo-asked" || echo 0)
echo "times sudo asked for the password: $asked"
[ "$asked" -eq 1 ] || status=1
step "7. test command, sudo asked once" "$t" $status
echo "closing line: $(tail -1 "$report/test.log")"
grep -E "tests passed|tests failed|^Installing:" "$report/test.log" | cut -c1-300 || true
[ $status -eq 0 ] || grep -E "FAIL|Failed|\*\*\*" "$report/test.log" | head -40 || true

echo "== 8. ${install_commands[0]}; ${install_commands[1]}"
t=$(date +%s)
status=0
# apt asks before it installs what the package brings along, and before it removes: the user
# answers yes; sudo asks for the password again.
as_newcomer "cd ~/quorvane && with-xvfb bash -c \"(yes | bash -c '${install_commands[0]}') && command -v quorvane &&
    ls /usr/lib/quorvane/B && (yes | bash -c '${install_commands[1]}') && ! command -v quorvane\"" \
    >"$report/package.log" 2>&1 || status=$?
step "8. package made, installed, removed" "$t" $status
tail -5 "$report/package.log"

echo "== 9. ${install_commands[2]}; ${install_commands[3]}"
t=$(date +%s)
status=0
as_newcomer "cd ~/quorvane && ${install_commands[2]} >/dev/null && ls -l ~/.local/bin/quorvane &&
    ls ~/.local/lib/quorvane && grep ^Exec= ~/.local/share/applications/*.desktop && ${install_commands[3]} &&
    ! ls -d ~/.local/lib/quorvane" >"$report/install-user.log" 2>&1 || status=$?
step "9. install for one user, removed" "$t" $status
cat "$report/install-user.log"

echo "== times"
printf '%s\n' "${times[@]}" | tee "$report/times.txt"
exit $failed
}
