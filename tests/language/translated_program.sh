#!/usr/bin/env bash
# The real program speaks the player's language before any window: its help,
# its complaints about the command line and its one-line failure, in German
# under LANG=de_DE.UTF-8, exactly in English under LANG=C, and in the language
# of the choices file whatever the system says.
# Usage: translated_program.sh <kuvaro>
set -uo pipefail
program=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
unset LANGUAGE LC_ALL LC_MESSAGES

run() {  # run <LANG> <args...>: stdout and stderr together
    local lang=$1
    shift
    LANG=$lang "$program" "$@" 2>&1
}

expect_line() {  # expect_line <what> <text> <line>
    grep -qxF -- "$3" <<<"$2" || fail "$1: no line \"$3\" in:"$'\n'"$2"
}

english_help="Usage: kuvaro [options]
Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.

Options:
  -h, --help             Displays help on commandline options.
  --help-all             Displays help including Qt specific options.
  -v, --version          Displays version information.
  --mute                 Start with the sound off for this run; M turns it on
                         again.
  --check-replay <FILE>  Play the replay FILE through the rules without a
                         window and print the bonus and seconds it reproduces."
help=$(cd "$(dirname "$program")" && LANG=C ./kuvaro --help)
[ "$help" = "$english_help" ] || fail "English help differs:"$'\n'"$help"

german=$(cd "$(dirname "$program")" && LANG=de_DE.UTF-8 ./kuvaro --help)
expect_line "German help" "$german" "Aufruf: kuvaro [Optionen]"
expect_line "German help" "$german" \
    "  --mute                  Diesmal ohne Ton starten; M schaltet ihn wieder ein."
expect_line "German help" "$german" \
    "  --check-replay <DATEI>  Die Aufzeichnung DATEI ohne Fenster nach den Regeln"
grep -q "^Kuvaro: ein 3D-Denkspiel." <<<"$german" || fail "German description: $german"

refusal=$(run de_DE.UTF-8 stray)
expect_line "German refusal" "$refusal" "kuvaro: Unerwartetes Argument „stray“."
expect_line "German refusal" "$refusal" "Weitere Informationen mit „kuvaro --help“."
refusal=$(run C stray)
expect_line "English refusal" "$refusal" "kuvaro: Unexpected argument 'stray'."
expect_line "English refusal" "$refusal" "Try 'kuvaro --help' for more information."

# No display at all: the one line that says why the game cannot show.
failure=$(DISPLAY= WAYLAND_DISPLAY= XDG_SESSION_TYPE= QT_QPA_PLATFORM=xcb run de_DE.UTF-8)
expect_line "German failure" "$failure" \
    "kuvaro: das Spiel kann nicht angezeigt werden: Plattform „xcb“: kein X-Display gesetzt (DISPLAY ist leer)"
failure=$(DISPLAY= WAYLAND_DISPLAY= XDG_SESSION_TYPE= QT_QPA_PLATFORM=xcb run C)
expect_line "English failure" "$failure" \
    "kuvaro: cannot show the game: platform \"xcb\": no X display is set (DISPLAY is empty)"

# The player's choice of language holds over the system's.
mkdir -p "$config/kuvaro"
printf '[display]\nlanguage=fr\n' >"$config/kuvaro/kuvaro.conf"
french=$(run de_DE.UTF-8 stray)
expect_line "French by choice" "$french" "kuvaro: Argument inattendu « stray »."
printf '[display]\nlanguage=en\n' >"$config/kuvaro/kuvaro.conf"
english=$(run de_DE.UTF-8 stray)
expect_line "English by choice" "$english" "kuvaro: Unexpected argument 'stray'."

[ "$failures" -eq 0 ] || exit 1
echo "translated program: all well"
