#!/usr/bin/env bash
# Runs the test suite of a Windows build under Wine, in two passes: the offscreen tests
# without a display, then the tests that ask for a screen density on Windows' own platform,
# on a virtual display, each density in a prefix of its own. Run side by side, a program of
# the first kind was now and then held on its way out. Every Wine server the run started is
# ended with it.
#   wine-tests.sh BUILD_DIR
set -euo pipefail
built="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$root/scripts/wine.sh"

# What a Windows build leaves out, and why, as tests/CMakeLists.txt marks it.
step "Left out on Windows"
sed 's/^/    /' "$built/windows-left-out.txt"
on_screen='^(WholeText@.*|[0-9.]+x[.](Twice|Fractional)[.].*)$'

end_wine() {
    local prefix
    for prefix in "$built"/wine "$built"/wine-desktop-*; do
        [ ! -d "$prefix" ] || WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
    done
    [ -z "${display_pid:-}" ] || kill "$display_pid" 2>/dev/null || true
}
trap end_wine EXIT

step "Running the test suite under Wine"
(
    unset DISPLAY
    "$built/wine-run" cmd /c exit
    ctest --test-dir "$built" --output-on-failure --parallel 2 -E "$on_screen"
)

step "Running the tests drawn by Windows' own platform at 96, 120, 144 and 192 dpi"
start_display 2560 1600
# Their prefixes are made one after another first, so that no test starts or ends while
# Wine sets up a prefix beside it.
for dpi in 96 120 144 192; do
    OMBRIX_SCREEN_DPI=$dpi "$built/wine-run" cmd /c exit
done
ctest --test-dir "$built" --output-on-failure --parallel 2 -R "$on_screen"
