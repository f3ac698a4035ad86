#!/usr/bin/env bash
# The installed game under GNOME Shell, Debian 13's default desktop, in its headless Wayland
# session at the scales 1, 1.5 and 2 (scripts/gnome-session.py drives it). Packs the .deb
# from the build ./test.sh leaves and installs it with apt in a clean Debian 13 root, with
# GNOME Shell beside it. Pictures of each step go into build-gnome/. Needs root.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/downloads.sh"
source "$root/scripts/debian-root.sh"

out="$root/build-gnome"
work="$(mktemp -d)"
# in_root_now: the ids of the processes running in the root.
in_root_now() {
    local pid
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" != "$work/root" ] || echo "${pid#/proc/}"
    done
}
# The system bus starts services of its own in the root; they end with it, by their ids,
# before the root is unmounted.
finish() {
    local left
    left="$(in_root_now)"
    # shellcheck disable=SC2086 # one id a word
    [ -z "$left" ] || kill $left 2>/dev/null || true
    for _ in $(seq 50); do
        [ -n "$(in_root_now)" ] || break
        sleep 0.2
    done
    leave_root "$work/root" && rm -rf "$work"
}
trap finish EXIT
mkdir -p "$work/deb"
pack_deb "$work/deb"
deb="$(find "$work/deb" -name '*.deb')"
enter_root trixie "$work/root"
cp "$deb" "$work/root/tmp/game.deb"
mkdir -p "$work/root/tmp/art"
cp "$root/scripts/gnome-session.py" "$work/root/tmp/"
cp "$root/art/table.bmp" "$root/art/table@2x.bmp" "$work/root/tmp/art/"
step "Debian 13: GNOME Shell and $(basename "$deb"), installed with apt"
in_root "$work/root" apt-get update -q >/dev/null
in_root "$work/root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    --no-install-recommends gnome-shell mutter dbus dbus-user-session xdg-desktop-portal \
    xdg-desktop-portal-gnome qt6-wayland python3-gi gir1.2-glib-2.0 python3-pil /tmp/game.deb \
    >"$work/apt.log" || {
    cat "$work/apt.log"
    echo "FAILED: apt could not install GNOME Shell and the game" >&2
    exit 1
}
in_root "$work/root" useradd --create-home player
# A root has no login manager; GNOME Shell does without one where systemd's seats are missing.
rm -rf "$work/root/run/systemd/seats"
mkdir -p "$work/root/run/dbus"
in_root "$work/root" dbus-daemon --system --fork
app_id="$(in_root "$work/root" dpkg -L ombrix | sed -n 's|^/usr/share/applications/\(.*\)\.desktop$|\1|p')"
rm -rf "$out"
mkdir -p "$out" "$work/root/tmp/out"
chmod 777 "$work/root/tmp/out"
for scale in 1 1.5 2; do
    step "GNOME at scale $scale: the game, its title bar and its boxes"
    # shellcheck disable=SC2016 # the inner shell expands them
    in_root "$work/root" runuser -u player -- env XDG_SESSION_TYPE=wayland \
        XDG_CURRENT_DESKTOP=GNOME XDG_RUNTIME_DIR="/tmp/runtime-$scale" bash -c '
            mkdir -m 700 "$XDG_RUNTIME_DIR"
            exec dbus-run-session -- python3 /tmp/gnome-session.py "$@" 2>"$4/session-$1.log"' _ \
        "$scale" "$app_id" /tmp/art /tmp/out || status=$?
    cp "$work/root/tmp/out"/* "$out/"
    [ "${status:-0}" = 0 ] || {
        echo "FAILED: the GNOME check at scale $scale; the session's own messages: $out/session-$scale.log" >&2
        exit "$status"
    }
done
step "The game passed under GNOME at 1, 1.5 and 2; its pictures are in $out"
