#!/usr/bin/env bash
# The whole Linux suite on another Debian release as a new machine runs it: clones the commit
# into a clean root of RELEASE and runs test.sh there, which installs what it needs, builds,
# and passes the suite twice, the second time under the sanitizers. Then checks the game
# under Wayland there. Tests the commit, not uncommitted changes. The Wayland pictures are
# kept in build-RELEASE/wayland/.
#   debian-tests.sh RELEASE    (trixie in CI; testing before each release)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/debian-root.sh"

release="${1:?usage: debian-tests.sh RELEASE}"
install_missing git
work="$(mktemp -d)"
trap 'leave_root "$work/root" && rmdir "$work"' EXIT
enter_root "$release" "$work/root"
git clone --quiet --no-local "$root" "$work/root/root/ombrix"
step "Debian $release: test.sh in a clean root"
in_root "$work/root" bash /root/ombrix/test.sh
step "Debian $release: the game under Wayland"
status=0
in_root "$work/root" bash /root/ombrix/scripts/wayland-checks.sh /root/ombrix/build || status=$?
rm -rf "$root/build-$release"
mkdir -p "$root/build-$release"
cp -r "$work/root/root/ombrix/build/wayland" "$root/build-$release/"
exit "$status"
