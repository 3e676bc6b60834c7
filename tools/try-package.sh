#!/usr/bin/env bash
# Tries the Debian package on a clean Debian 12 system: a root made with debootstrap in a scratch
# folder (made when missing, taken again when this script made it, refused otherwise; keep it
# outside the repository). Installs there what a desktop has before the program comes, takes a
# picture of the system, installs the package with apt, so that its dependencies come in; as an
# ordinary user under Xvfb, starts the program from its desktop entry and by opening a document
# with gio open and with xdg-open, pressing Enter on the title panel, and takes screenshots; then
# purges the package and lists what changed on the system against the picture. Fails when a file
# of the program is left behind. Run as root.
#
# Usage: tools/try-package.sh <scratch root> <package.deb> <screenshot folder>
set -euo pipefail
root=$(realpath -m "$1") deb=$(realpath "$2") shots=$(realpath -m "$3")
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 1; }
mkdir -p "$shots"
source "$(dirname "$0")/debian-root.sh"
root_make
root_mount
root_add_xvfb_runner
as_student() { as_user student "$@"; }

# What a desktop has before the program comes: the system and session services (which the Qt
# libraries' recommendations would otherwise bring, leaving their users and state behind), the X
# server for the screenshots, the menus', file types' and icons' machinery, and the tools that
# open documents.
in_root apt-get update -qq
in_root apt-get install -y -qq systemd dbus dbus-user-session xvfb xdotool x11-utils imagemagick libglib2.0-bin \
    xdg-utils shared-mime-info desktop-file-utils hicolor-icon-theme gtk-update-icon-cache >/dev/null
in_root id student >/dev/null 2>&1 || in_root useradd -m -s /bin/bash student

# Everything on the system but logs, caches of apt and dpkg's own records, and the user's home.
snapshot() {
    local prune='( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /run -o -path /var/log
        -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /home -o -path /root ) -prune'
    in_root find / -xdev $prune -o -printf '%p %y %m %u\n' | LC_ALL=C sort
    in_root find / -xdev $prune -o -type f -print0 | in_root xargs -0 md5sum | LC_ALL=C sort -k2
}
in_root apt-get purge -y -qq --autoremove quorvane >/dev/null 2>&1 || true # from an earlier try
snapshot >"$shots/before.txt"

echo "== install"
# The root may be one made before: each write into it replaces what is there (cp
# --remove-destination, install) rather than following a link left in its place onto the
# machine's own files.
cp --remove-destination "$deb" "$root/tmp/"
in_root apt-get install -y "/tmp/$(basename "$deb")" | tee "$shots/install.log" | grep -E "^(The following|  |Setting up|Processing)" || true
in_root dpkg -s quorvane | grep -E "^(Status|Version|Depends)"

echo "== file type and desktop entry as the desktop sees them"
cp --remove-destination "$root/usr/lib/quorvane/D3/5.pn2" "$root/home/student/Working Isle.pn2"
in_root chown student:student "/home/student/Working Isle.pn2"
as_student xdg-mime query filetype "/home/student/Working Isle.pn2"
as_student xdg-mime query default application/x-quorvane
as_student gio info -a standard::content-type,standard::icon "/home/student/Working Isle.pn2" | grep standard::

# Starts the program with <how...> under Xvfb, screenshots the title panel, presses Enter, and
# screenshots the window; then ends the program.
try_start() { # <name> <how...>
    install -m 644 /dev/stdin "$root/tmp/try.sh" <<'EOF'
set -u
name=$1
shift
"$@" >/tmp/launch.log 2>&1 &
for i in $(seq 100); do
    w=$(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null | head -1)
    [ -n "$w" ] && break
    sleep 0.2
done
[ -n "$w" ] || { echo "no window"; cat /tmp/launch.log; exit 1; }
pid=$(xdotool getwindowpid "$w") && [ -n "$pid" ] || { echo "no process for the window"; exit 1; }
echo "started: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
xprop -id "$w" WM_CLASS _NET_WM_ICON | cut -c1-60 | head -2
sleep 3
import -window root "/tmp/$name-1-title.png"
xdotool windowfocus --sync "$w" key Return
sleep 3
import -window root "/tmp/$name-2-open.png"
kill "$pid"
EOF
    as_student with-xvfb sh /tmp/try.sh "$@"
    mv "$root/tmp/$1"-*.png "$shots/"
}
echo "== from the desktop entry"
try_start entry gio launch /usr/share/applications/example.quorvane.Quorvane.desktop
echo "== a document opened with gio open"
try_start gio-open gio open "/home/student/Working Isle.pn2"
echo "== a document opened with xdg-open"
try_start xdg-open xdg-open "/home/student/Working Isle.pn2"
echo "== the user's settings"
ls "$root/home/student/.config/quorvane/C"

echo "== purge"
in_root apt-get purge -y --autoremove quorvane | grep -E "^(The following|  |Removing|Purging|Processing)" || true
snapshot >"$shots/after.txt"
if diff "$shots/before.txt" "$shots/after.txt" >"$shots/left-behind.diff"; then
    echo "nothing left behind: the system is as it was before the install"
    exit 0
fi
echo "changed since before the install:"
cat "$shots/left-behind.diff"
# A path of the program's own (its name is in every file it installs or has made for it) that
# was not there before is left behind.
if grep -i '^> .*quorvane' "$shots/left-behind.diff"; then
    echo "FAIL: files of the program left behind (above)"
    exit 1
fi
echo "none of them is a file of the program"
