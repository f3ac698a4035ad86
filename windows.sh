#!/usr/bin/env bash
# Installs what is missing, builds Qt for Windows once, cross-builds Ombrix for Windows with
# its tests, runs the suite under Wine and writes into dist/windows/ the two downloads, the
# portable zip and the installer, and the test kit for Windows PCs, each checked under Wine
# before it is handed out. All of it on Debian 13: another host does it in a Debian 13 root.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/downloads.sh"

if ! on_windows_release; then
    in_windows_root -- "$root/windows.sh"
    exit
fi
install_missing "${windows_packages[@]}"
build_windows

"$root/scripts/wine-tests.sh" "$windows_build"

step "Packing the zip, the installer and the test kit"
dist="$root/dist/windows"
mkdir -p "$dist"
pack_windows "$dist"

"$root/scripts/windows-checks.sh" "$windows_build" "$zip" "$setup" "$kit"
step "Windows downloads ready in $dist:"
ls -l "$zip" "$setup" "$kit"
