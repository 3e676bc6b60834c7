# The helpers of the scripts that try the program on a fresh Debian 12 system: a root made with
# debootstrap in a scratch folder (keep it outside the repository), and commands run inside it.
# Sourced by a script run as root, after it has set $root.

# The mark root_make leaves in a root it made; root_mount mounts only into such a root. The scripts
# run as root: a root given by mistake ("/", or any folder of the machine) would get the machine's
# /proc, /dev and /sys mounted over it, and the exit trap would unmount the machine's own trees.
root_mark=.quorvane-scratch-root

# True for a root these scripts made, or with "new" for a folder that does not exist yet; else
# says why it is refused. "/" is refused under any name.
root_ours() { # [new]
    if [ "$root" -ef / ] || [ "$root" = / ]; then
        echo "refused: $root is the machine's own root, not a scratch root" >&2
        return 1
    fi
    [ -e "$root/$root_mark" ] && return
    [ "${1:-}" = new ] && [ ! -e "$root" ] && return
    echo "refused: $root was not made by these scripts (it has no $root_mark); give a folder" \
        "that does not exist yet" >&2
    return 1
}

# The Debian 12 archive the machine's apt is set up with, whichever form its sources take.
root_archive() {
    local filter=('Identifier: Packages' 'Target-Of: deb' 'Component: main' 'Codename: bookworm' 'Origin: Debian')
    apt-get indextargets --format '$(REPO_URI)' "${filter[@]}" | head -1
}

# Makes the root when it has no system yet: the minimal variant, with the packages named
# (separated by commas) added, from the machine's own archive.
root_make() { # [<package,...>]
    root_ours new || return 1
    [ -x "$root/usr/bin/apt-get" ] && return
    local archive
    archive=$(root_archive)
    [ -n "$archive" ] || { apt-get update -qq && archive=$(root_archive); }
    [ -n "$archive" ] || { echo "the machine's apt sources name no Debian 12 archive (bookworm, main)" >&2; return 1; }
    command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
    # The last folder made on its own, refused when it exists: a name such as "existing/new/.."
    # passes the test above, yet is a folder these scripts did not make.
    if [ ! -e "$root/$root_mark" ]; then
        mkdir -p -- "$(dirname -- "$(realpath -m -- "$root")")" && mkdir -- "$root" || {
            echo "refused: $root could not be made as a new folder; give a folder that does not exist yet" >&2
            return 1
        }
        echo "made by tools/debian-root.sh" >"$root/$root_mark" || return 1
    fi
    debootstrap --variant=minbase ${1:+--include="$1"} bookworm "$root" "$archive"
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
    root_ours || return 1
    trap root_unmount EXIT
    mount -t proc proc "$root/proc" && root_mounted+=("$root/proc")
    mount --rbind /dev "$root/dev" && root_mounted+=("$root/dev")
    mount --make-rslave "$root/dev"
    mount -t sysfs -o ro sysfs "$root/sys" && root_mounted+=("$root/sys")
    # A link left in a root made before is replaced, not followed onto the machine's own files.
    cp --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"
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

# The code lines of the README's blocks under a heading (a block inside a list item too), one
# block a line, its lines joined by <joiner> (" && " where none is given).
readme_blocks() { # <README> <heading> [<joiner>]
    awk -v heading="## $2" -v joiner="${3- && }" '
        /^## / { inside = ($0 == heading) }
        inside && /^    / { sub(/^ +/, ""); block = block (block == "" ? "" : joiner) $0; next }
        block != "" { print block; block = "" }
        END { if (block != "") print block }' "$1"
}

# Minutes and seconds since <start> (seconds since the epoch).
elapsed_since() { # <start>
    local s=$(($(date +%s) - $1))
    printf '%d min %02d s' $((s / 60)) $((s % 60))
}
