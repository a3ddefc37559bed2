#!/usr/bin/env bash
# The game's command line, on the real binary, without any display: --help
# and --version answer; anything else the game does not take is refused with
# status 2, beside Qt's own options or not.
# Usage: command_line_test.sh KUVARO_BINARY VERSION
set -uo pipefail
kuvaro=$1
version=$2
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# matches FILE PATTERN: "" wants the file empty, "-" takes anything, else grep -E.
matches() {
    case "$2" in
        "") [ ! -s "$1" ] ;;
        -) true ;;
        *) grep -qE -- "$2" "$1" ;;
    esac
}

# check WHAT STATUS STDOUT-PATTERN STDERR-PATTERN -- COMMAND...
check() {
    local what=$1 want_status=$2 want_out=$3 want_err=$4
    shift 5
    local status=0
    "$@" >"$out" 2>"$err" </dev/null || status=$?
    if [ "$status" -ne "$want_status" ] || ! matches "$out" "$want_out" ||
        ! matches "$err" "$want_err"; then
        echo "FAIL: $what: status $status (wanted $want_status)" >&2
        sed 's/^/  stdout: /' "$out" >&2
        sed 's/^/  stderr: /' "$err" >&2
        failures=$((failures + 1))
    else
        echo "ok: $what"
    fi
}

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
check "--help without a display" 0 '^Usage: kuvaro \[options\]' '' -- \
    "${no_display[@]}" "$kuvaro" --help
check "--help names --version" 0 '--version' '' -- "${no_display[@]}" "$kuvaro" --help
check "--version without a display" 0 "^kuvaro ${version//./\\.}\$" '' -- \
    "${no_display[@]}" "$kuvaro" --version
check "-v after Qt's own options" 0 "^kuvaro ${version//./\\.}\$" '' -- \
    "${no_display[@]}" "$kuvaro" -platform xcb -v

check "an unknown option" 2 '' "^kuvaro: Unknown option 'bogus'\." -- \
    "${no_display[@]}" "$kuvaro" --bogus
check "an argument" 2 '' "^kuvaro: Unexpected argument 'extra'\." -- \
    "${no_display[@]}" "$kuvaro" extra
check "Qt's options are left to Qt" 2 '' "^kuvaro: Unknown option 'bogus'\." -- \
    "${no_display[@]}" "$kuvaro" -platform xcb -reverse -style=fusion --bogus

[ "$failures" -eq 0 ]
