#!/usr/bin/env bash
# Takes the pictures of the Windows game that the README and docs/DEVELOPING.md show: the
# portable game of a Windows build under Wine, on a desktop Wine draws itself, with Wine
# reporting Windows 10 or 11, light or dark, at 100 % or 150 %; the table after two rounds,
# the File menu open, and the About box. Run after ./windows.sh, where it ran (on Debian 12,
# through windows-root.sh's in_windows_root):
#   windows-pictures.sh BUILD_DIR OUT_DIR
set -euo pipefail
built="$(realpath "$1")" out="$(realpath -m "$2")"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$root/scripts/wine.sh"
install_missing imagemagick

folder="$(find "$built/packages/zip" -mindepth 1 -maxdepth 1 -type d | head -n1)"
[ -f "$folder/Ombrix.exe" ] || {
    echo "FAILED: no portable game in $built/packages/zip; run ./windows.sh first" >&2
    exit 1
}
work="$built/windows-pictures"
rm -rf "$work"
mkdir -p "$work" "$out"
start_display 1280 1000
trap 'for p in "$work"/*/; do WINEPREFIX="$p" "$wineserver" -k 2>/dev/null || true; done; kill "$display_pid" 2>/dev/null || true' EXIT

# Wine's desktop is one X window: keys go to it, and each picture is the whole desktop.
# Nothing tells when Wine has drawn, hence the sleeps.
key() {
    xdotool key --clearmodifiers "$@"
    sleep 1.5
}
shoot() {
    import -window root "$1"
}

for version in win10 win11; do
    for dpi in 96 144; do
        for theme in light dark; do
            name="$version-$((dpi * 100 / 96))-$theme"
            export WINEPREFIX="$work/$name" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
            step "Pictures under Wine as $name"
            make_wine_prefix "$WINEPREFIX" "$dpi" 1280x1000
            "$wine" winecfg /v "$version" >/dev/null 2>&1
            light=1
            [ "$theme" = light ] || light=0
            "$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
                /v AppsUseLightTheme /t REG_DWORD /d "$light" /f >/dev/null 2>&1
            "$wine" "$folder/Ombrix.exe" >/dev/null 2>&1 &
            sleep 8
            key Return 1 Return 4 Return
            shoot "$out/$name-game.png"
            key alt+f
            shoot "$out/$name-menu.png"
            key a
            shoot "$out/$name-about.png"
            key Return alt+F4
            "$wineserver" -w
        done
    done
done
step "Pictures in $out:"
ls "$out"
