#!/usr/bin/env bash
# The Debian package, end to end: scripts/package.sh builds it from a clean
# build folder; its name, fields and files are checked, lintian must find no
# error in it; it is installed on this machine with apt-get, the game started
# from its desktop entry's Exec line as an unprivileged player, and then
# removed: nothing of it may be left but the player's results.
# It changes the machine's /usr, so it runs only when KUVARO_PACKAGE_TESTS=1.
# Usage: package_test.sh SOURCE_DIR APP_ID VERSION
set -euo pipefail
if [ "${KUVARO_PACKAGE_TESTS:-}" != 1 ]; then
    echo "skipped: set KUVARO_PACKAGE_TESTS=1 to build, install and remove the package"
    exit 77
fi
repo=$1
app_id=$2
version=$3

here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_game.sh"

scratch=$(mktemp -d /tmp/kuvaro-package-test-XXXXXX)
chmod 755 "$scratch"
trap 'stop_game; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"
}

echo "== build the package"
bash "$repo/scripts/package.sh" --install-deps "$scratch" >"$scratch/package.out"
arch=$(dpkg --print-architecture)
deb=$scratch/kuvaro_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $deb; made: $(ls "$scratch")"

echo "== fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kuvaro ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# The sound module plays through libpulse0, where dpkg-shlibdeps finds it.
# The gamepads are SDL's.
for needed in fonts-liberation fonts-dejavu-core qt6-qpa-plugins libqt6widgets6 libqt6gui6 \
    libpulse0 libglu1-mesa libc6 libsdl2-2.0-0; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -q "pipewire-pulse | pulseaudio" <<<"$(field Recommends)" ||
    fail "Recommends lacks a sound server: $(field Recommends)"
dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends Recommends

echo "== files"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort)
lib_dir=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
if [ "$files" != "$(installed_files "$app_id" games "$lib_dir")" ]; then
    diff <(installed_files "$app_id" games "$lib_dir") <(echo "$files") >&2 || true
    fail "the package's files differ from the list (< wanted, > packaged)"
fi

echo "== lintian"
# Lintian would rather not run as root.
runuser -u nobody -- env HOME="$scratch" lintian --tag-display-limit 0 "$deb" \
    >"$scratch/lintian.txt" 2>&1 || true
cat "$scratch/lintian.txt"
if grep -q '^E:' "$scratch/lintian.txt"; then
    fail "lintian found errors"
fi

echo "== install"
apt_get install "$deb" >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log" >&2
    fail "apt-get install failed"
}
validate_desktop_files "" "$app_id"
home=$scratch/home
mkdir -p "$home/work"
chown -R nobody "$home"
run_installed_game "/usr/share/applications/$app_id.desktop" "$home" /usr/games /usr/share
[ "$GAME_STATUS" -eq 0 ] || fail "the game ended with status $GAME_STATUS"
# Installed in the system's icon theme, the icon reaches the window by its name.
[ "$WINDOW_HAS_ICON" = yes ] || fail "the window has no icon"
check_seeded_results "$home"

echo "== sound"
source "$repo/scripts/pulse.sh"
start_private_audio_server shared
trap 'stop_game; stop_private_audio_server; rm -rf "$scratch"' EXIT
check_installed_game_sounds /usr/games/kuvaro "$home"

echo "== remove"
apt_get remove kuvaro >"$scratch/remove.log" 2>&1 || {
    cat "$scratch/remove.log" >&2
    fail "apt-get remove failed"
}
left=""
for file in $files; do
    [ -e "$file" ] && left="$left $file"
done
for dir in /usr/share/kuvaro /usr/share/doc/kuvaro; do
    [ -e "$dir" ] && left="$left $dir"
done
[ -z "$left" ] || fail "left behind:$left"
[ -f "$home/.local/share/kuvaro/stat.txt" ] || fail "the player's results went with the package"
echo "package test passed"
