#!/usr/bin/env bash
# Where the Windows downloads are built and tested: on Debian 13, with its MinGW-w64, its
# qt6-base source and its Wine, so that every host builds the same bytes. A Debian 13 host
# builds in place; any other host in a Debian 13 root of its own, kept outside the clone with
# the packages the Windows build needs and brought up to date once a week. Sourced by
# windows.sh and downloads.sh.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cross-qt.sh"
source "$root/scripts/debian-root.sh"

windows_release=trixie
# What the Windows build and its checks need.
windows_packages=(
    "${cross_qt_packages[@]}" wine64 fonts-wine nsis libgtest-dev
    xvfb xauth xdotool python3-pefile unzip
)

# on_windows_release: whether this host is the Debian release the downloads are built on.
on_windows_release() {
    [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = "$windows_release" ]
}

# in_windows_root [FOLDER...] -- COMMAND...: runs COMMAND, as the caller, in the Windows
# build root with windows_packages installed, and this clone, the cross Qt's cache and each
# FOLDER seen at the same paths there. Needs root, through sudo when the caller is not.
in_windows_root() {
    local cache="${XDG_CACHE_HOME:-$HOME/.cache}/ombrix" folders=("$root")
    while [ "$1" != -- ]; do
        folders+=("$(realpath -m "$1")")
        shift
    done
    shift
    folders+=("$cache/windows-qt")
    mkdir -p "${folders[@]}"
    local dir="$cache/root-$windows_release-windows" sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if [ ! -f "$dir/.made" ]; then
        debian_root "$windows_release"
        step "Unpacking a Debian 13 root for the Windows build into $dir"
        "${sudo[@]}" rm -rf "$dir"
        mkdir -p "$dir"
        "${sudo[@]}" tar -C "$dir" -xf "$root_tarball"
        touch "$dir/.made"
    fi
    local home=/root
    [ "$(id -u)" -eq 0 ] || home=/tmp
    step "Entering the Debian 13 root for the Windows build"
    "${sudo[@]}" bash -s "$dir" "$(id -u):$(id -g)" "${windows_packages[*]}" "${folders[@]}" -- \
        HOME="$home" LANG=C.UTF-8 TERM="${TERM:-dumb}" TZ="${TZ:-UTC}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-}" XDG_CACHE_HOME="$(dirname "$cache")" \
        -- "$@" <<'EOF'
set -euo pipefail
dir="$1" user="$2" packages="$3"
shift 3
mounted=()
leave() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[$i]}" 2>/dev/null || umount -R -l "${mounted[$i]}"
    done
}
trap leave EXIT
cp /etc/resolv.conf "$dir/etc/resolv.conf"
mount -t proc proc "$dir/proc" && mounted+=("$dir/proc")
mount --rbind /dev "$dir/dev" && mount --make-rslave "$dir/dev" && mounted+=("$dir/dev")
mount -t tmpfs tmpfs "$dir/tmp" && mounted+=("$dir/tmp")
while [ "$1" != -- ]; do
    mkdir -p "$dir$1"
    mount --bind "$1" "$dir$1" && mounted+=("$dir$1")
    shift
done
shift
env=()
while [ "$1" != -- ]; do
    env+=("$1")
    shift
done
shift
# Point releases come in once a week, as into the cached bare roots.
if ! [ -f "$dir/.packages" ] || [ "$(cat "$dir/.packages")" != "$packages" ] ||
    [ -z "$(find "$dir/.packages" -mtime -7)" ]; then
    echo "==> Installing and updating the Windows build's packages in the Debian 13 root"
    # shellcheck disable=SC2086 # a list of names
    chroot "$dir" /usr/bin/env -i "${env[@]}" DEBIAN_FRONTEND=noninteractive sh -c \
        "apt-get update -q && apt-get upgrade -y -q && apt-get install -y -q --no-install-recommends $packages" \
        >"$dir/.packages.log" 2>&1 || { tail -n 30 "$dir/.packages.log"; exit 1; }
    printf '%s' "$packages" >"$dir/.packages"
fi
chroot --userspec="$user" "$dir" /usr/bin/env -i "${env[@]}" OMBRIX_IN_WINDOWS_ROOT=1 "$@"
EOF
}
