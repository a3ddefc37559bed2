#!/usr/bin/env bash
# Builds the Debian package from a clean build folder: a Release build of the
# game alone (no tests), with Debian's own compiler and linker flags, laid out
# under /usr with the program in /usr/games, as Debian keeps its games. Leaves
# kuvaro_<version>_<arch>.deb in OUT_DIR (by default the current folder) and
# prints its path.
# It only checks the packages it needs: when some are missing it prints the
# apt-get line to run and stops, leaving the machine as it is; with
# --install-deps it installs them itself (as root).
# Usage: scripts/package.sh [--install-deps] [OUT_DIR]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
deps=()
if [ "${1:-}" = --install-deps ]; then
    deps=(--install)
    shift
fi
out=$(realpath "${1:-.}")
jobs=$(nproc 2>/dev/null || echo 2)

bash "$repo/scripts/deps.sh" "${deps[@]}" packaging || {
    [ ${#deps[@]} -gt 0 ] || echo "(or let scripts/package.sh --install-deps install them)" >&2
    exit 1
}

build=$(mktemp -d /tmp/kuvaro-package-XXXXXX)
trap 'rm -rf "$build"' EXIT

# Debian's hardening, all of it: fortified functions, stack protection, PIE,
# full RELRO with immediate binding.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games >"$build/configure.log"
cmake --build "$build" -j "$jobs" >"$build/build.log" || {
    tail -n 40 "$build/build.log" >&2
    exit 1
}
(cd "$build" && cpack -G DEB >"$build/cpack.log") || {
    cat "$build/cpack.log" >&2
    exit 1
}
mkdir -p "$out"
for deb in "$build"/kuvaro_*.deb; do
    cp "$deb" "$out/"
    echo "$out/$(basename "$deb")"
done
