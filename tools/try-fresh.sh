#!/usr/bin/env bash
# Follows the README as a newcomer would, on a freshly made minimal Debian 12 system: the check to
# run before calling the project set up for a newcomer. Too long for CI (it builds from nothing
# three times: an hour or more). Run as root.
#
# The commands are the README's own, read from its code blocks (the project's address replaced by
# a copy of this repository). Steps, each timed:
#   1. a root made with debootstrap in a scratch folder (the minimal variant, with git, sudo and
#      ca-certificates only), which must not exist yet; keep it outside the repository;
#   2. an ordinary user with sudo rights, and the project as a repository the user can clone;
#   3. as that user: get the source, and the test command;
#   4. what a desktop has that the next step needs: a PDF viewer (the one the package recommends
#      first), xdg-utils, which finds it, and file, which xdg-open asks for a file's type; and the
#      tools that play the user (Xvfb comes with the test command's packages);
#   5. as that user, in a new clone: the start command under Xvfb, played by tools/try-start.sh: a
#      screenshot of the title panel, Enter, a screenshot of the window and its icon property read,
#      Help > 2D User Manual (alt+H, Enter) and a screenshot of its answer, which must be the
#      viewer's window; then the program is ended;
#   6. in that clone, the install for a school: the package made and installed, then removed;
#   7. in that clone, the install for one user under ~/.local, then its removal.
# The second clone builds again from nothing (its paths differ, so the compiler cache finds little
# of the first's): it shows that the start command alone builds what the program uses.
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
user=newcomer
home=$root/home/$user

# The code blocks of the README under a heading, one block a line, its commands joined by "&&".
readme_blocks() { # <heading>
    awk -v heading="## $1" '
        /^## / { inside = ($0 == heading) }
        inside && /^    / { block = block (block == "" ? "" : " && ") substr($0, 5); next }
        block != "" { print block; block = "" }
        END { if (block != "") print block }' "$repository/README.md"
}
clone=$(readme_blocks "Get the source" | sed 's|<repository>|/srv/quorvane.git|')
start_command=$(readme_blocks "Start the program" | head -1)
test_command=$(readme_blocks "Run the tests" | head -1)
mapfile -t install_commands < <(readme_blocks "Install for a school")
[ -n "$clone" ] && [ -n "$start_command" ] && [ -n "$test_command" ] && [ ${#install_commands[@]} -eq 4 ] ||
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

echo "== 1. debootstrap"
t=$(date +%s)
root_make git,sudo,ca-certificates >"$report/debootstrap.log" 2>&1 || { tail "$report/debootstrap.log"; exit 1; }
step "1. minimal Debian 12 root (debootstrap)" "$t"
root_mount

echo "== 2. user and repository"
t=$(date +%s)
in_root useradd -m -s /bin/bash -G sudo "$user"
echo "$user ALL=(ALL) NOPASSWD:ALL" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"
git clone -q --bare --single-branch --branch "$branch" "file://$repository" "$root/srv/quorvane.git"
in_root chown -R "$user:$user" /srv/quorvane.git
root_add_xvfb_runner
echo "commit: $(git -C "$repository" log -1 --format='%h %s' "$branch" | cut -c1-100)"
step "2. user and repository" "$t"

echo "== 3. $clone; $test_command"
t=$(date +%s)
status=0
as_user "$user" bash -c "cd && $clone && $test_command" >"$report/test.log" 2>&1 || status=$?
step "3. clone and test command" "$t" $status
echo "closing line: $(tail -1 "$report/test.log")"
grep -E "tests passed|tests failed|^Installing:" "$report/test.log" | cut -c1-300 || true
[ $status -eq 0 ] || grep -E "FAIL|Failed|\*\*\*" "$report/test.log" | head -40 || true

echo "== 4. PDF viewer and screenshot tools"
t=$(date +%s)
in_root apt-get install -y -qq --no-install-recommends evince xdg-utils file xdotool x11-utils imagemagick \
    >"$report/tools.log" 2>&1
step "4. PDF viewer, screenshot tools" "$t"

echo "== 5. $clone; $start_command under Xvfb"
printf '%s\n' "$play_start" >"$root/tmp/start.sh"
mkdir -p "$home/shots"
in_root chown "$user:$user" /home/$user/shots
t=$(date +%s)
status=0
as_user "$user" bash -c \
    "mkdir -p ~/again && cd ~/again && $clone && with-xvfb bash /tmp/start.sh ~/shots $start_command" || status=$?
step "5. new clone and start command" "$t" $status
cp "$home"/shots/* "$report/" 2>/dev/null || echo "no screenshots were written"

echo "== 6. ${install_commands[0]}; ${install_commands[1]}"
t=$(date +%s)
status=0
# apt asks before it installs what the package brings along, and before it removes: the user
# answers yes.
as_user "$user" bash -c "cd ~/again/quorvane && (yes | bash -c '${install_commands[0]}') && command -v quorvane &&
    ls /usr/lib/quorvane/B && (yes | bash -c '${install_commands[1]}') && ! command -v quorvane" \
    >"$report/package.log" 2>&1 || status=$?
step "6. package made, installed, removed" "$t" $status
tail -5 "$report/package.log"

echo "== 7. ${install_commands[2]}; ${install_commands[3]}"
t=$(date +%s)
status=0
as_user "$user" bash -c "cd ~/again/quorvane && ${install_commands[2]} >/dev/null && ls -l ~/.local/bin/quorvane &&
    ls ~/.local/lib/quorvane && grep ^Exec= ~/.local/share/applications/*.desktop && ${install_commands[3]} &&
    ! ls -d ~/.local/lib/quorvane" >"$report/install-user.log" 2>&1 || status=$?
step "7. install for one user, removed" "$t" $status
cat "$report/install-user.log"

echo "== times"
printf '%s\n' "${times[@]}" | tee "$report/times.txt"
exit $failed
}
