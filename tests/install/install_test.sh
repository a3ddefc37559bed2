#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and checks the
# installation: every file in its place, the desktop entry and the AppStream
# metadata as the ecosystem's tools validate them, then the installed game
# started by its desktop entry's Exec line from another working folder, as an
# unprivileged player with a fresh home, on the X display in $DISPLAY. Its
# window must show with no error box, the empty results file must appear in
# the player's data folder and nothing be written beside the program, and the
# Exit ball must end it with status 0.
# Usage: install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2

here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_game.sh"

scratch=$(mktemp -d /tmp/kuvaro-install-XXXXXX)
chmod 755 "$scratch"
trap 'stop_game; rm -rf "$scratch"' EXIT
stage=$scratch/stage

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "== install into $stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$scratch/install.log"

echo "== installed files"
lib_dir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
expected=$(installed_files "$app_id" bin "${lib_dir:-lib}")
actual=$(cd "$stage" && find . -type f -o -type l | sed 's|^\./|/|' | sort)
if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the installed files differ from the list (< wanted, > installed)"
fi
echo "$actual"
[ -x "$stage/usr/bin/kuvaro" ] || fail "bin/kuvaro is not executable"
check_icon_sizes "$stage" "$app_id"

echo "== desktop entry and metadata"
validate_desktop_files "$stage" "$app_id"

echo "== the installed game, as nobody"
# Everything is the player's to write, so that a write beside the program
# would succeed and be seen.
chown -R nobody "$stage"
home=$scratch/home
mkdir -p "$home/work"
chown -R nobody "$home"
before=$(cd "$stage" && find . | sort)

run_installed_game "$stage/usr/share/applications/$app_id.desktop" "$home" "$stage/usr/bin" \
    "$stage/usr/share"
[ "$GAME_STATUS" -eq 0 ] || fail "the game ended with status $GAME_STATUS"
# Found in the icon theme under the application id, the icon reaches the window.
[ "$WINDOW_HAS_ICON" = yes ] || fail "the window has no icon"

check_seeded_results "$home"
after=$(cd "$stage" && find . | sort)
[ "$before" = "$after" ] || fail "the game wrote into the installation: $(diff <(echo "$before") <(echo "$after"))"
[ -z "$(ls -A "$home/work")" ] || fail "the game wrote into its working folder: $(ls -A "$home/work")"
echo "install test passed"
