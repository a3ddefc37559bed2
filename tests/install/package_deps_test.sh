#!/usr/bin/env bash
# scripts/package.sh leaves the machine alone: with a package it needs missing
# it prints the one apt-get line to run and stops, as root too, without
# running apt-get or building anything; --install-deps installs that package.
# dpkg-query, apt-get and cmake are stand-ins on PATH: lintian is the one
# package not installed, and each call is noted.
# Usage: package_deps_test.sh SOURCE_DIR
set -uo pipefail
repo=$1
scratch=$(mktemp -d /tmp/kuvaro-package-deps-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    sed 's/^/  output: /' "$scratch/output" >&2
    failures=$((failures + 1))
}

mkdir "$scratch/bin" "$scratch/out"
cat >"$scratch/bin/dpkg-query" <<'FAKE'
#!/bin/sh
# dpkg-query -W -f='${Status}' PACKAGE: every package is installed but lintian.
for last; do :; done
[ "$last" = lintian ] && { echo "dpkg-query: no packages found matching lintian" >&2; exit 1; }
printf 'install ok installed'
FAKE
# apt-get does as asked; cmake fails, so that nothing is ever built here.
for tool in apt-get:0 cmake:1; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit %s\n' "${tool%:*}" "$scratch" "${tool#*:}" \
        >"$scratch/bin/${tool%:*}"
done
chmod +x "$scratch/bin/"*

run_package() {
    rm -f "$scratch/calls"
    status=0
    PATH="$scratch/bin:$PATH" bash "$repo/scripts/package.sh" "$@" >"$scratch/output" 2>&1 ||
        status=$?
}

run_package "$scratch/out"
if [ "$status" -eq 0 ]; then
    fail "a missing package: status 0"
elif [ -e "$scratch/calls" ]; then
    fail "a missing package: it ran $(cat "$scratch/calls")"
elif [ "$(grep -c 'apt-get install' "$scratch/output")" -ne 1 ] ||
    ! grep -qE '^  apt-get update && apt-get install -y lintian$' "$scratch/output"; then
    fail "a missing package: not the one apt-get line naming lintian"
else
    echo "ok: a missing package is named in the apt-get line, nothing installed or built"
fi

run_package --install-deps "$scratch/out"
if ! grep -qE '^apt-get install .*lintian' "$scratch/calls" 2>/dev/null; then
    fail "--install-deps: apt-get did not install lintian"
elif ! grep -q '^cmake ' "$scratch/calls"; then
    fail "--install-deps: it did not go on to build"
else
    echo "ok: --install-deps installs the missing package and goes on"
fi

[ "$failures" -eq 0 ]
