# The helpers of the scripts that try the program on a fresh Debian 12 system: a root made with
# debootstrap in a scratch folder (keep it outside the repository), and commands run inside it.
# Sourced by a script run as root, after it has set $root.

# Makes the root when it has no system yet: the minimal variant, with the packages named
# (separated by commas) added.
root_make() { # [<package,...>]
    [ -x "$root/usr/bin/apt-get" ] && return
    command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
    debootstrap --variant=minbase ${1:+--include="$1"} bookworm "$root" http://deb.debian.org/debian
}

# Mounts /proc, /dev and /sys inside the root until the script ends, and lets it reach the
# network's names.
root_mounted=()
root_unmount() {
    local i
    for ((i = ${#root_mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${root_mounted[i]}" || umount -lR "${root_mounted[i]}"
    done
    root_mounted=()
}
root_mount() {
    trap root_unmount EXIT
    mount -t proc proc "$root/proc" && root_mounted+=("$root/proc")
    mount --rbind /dev "$root/dev" && root_mounted+=("$root/dev")
    mount --make-rslave "$root/dev"
    mount -t sysfs -o ro sysfs "$root/sys" && root_mounted+=("$root/sys")
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# Runs a command inside the root as root, with a clean environment.
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# Runs a command inside the root as an ordinary user, in a login's environment.
as_user() { # <user> <command...>
    local user=$1
    shift
    in_root runuser -u "$user" -- env HOME="/home/$user" USER="$user" LOGNAME="$user" SHELL=/bin/bash \
        PATH=/usr/local/bin:/usr/bin:/bin "$@"
}

# Puts tools/with-xvfb.sh into the root as the command with-xvfb.
root_add_xvfb_runner() {
    install -m 755 "$(dirname "${BASH_SOURCE[0]}")/with-xvfb.sh" "$root/usr/local/bin/with-xvfb"
}

# Minutes and seconds since <start> (seconds since the epoch).
elapsed_since() { # <start>
    local s=$(($(date +%s) - $1))
    printf '%d min %02d s' $((s / 60)) $((s % 60))
}
