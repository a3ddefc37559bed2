#!/usr/bin/env bash
# The desktop entry and the AppStream metadata as built, with the texts of
# every translation merged in: both validate clean, and each language's name,
# summary and description are there.
# Usage: translated_desktop_files.sh <entry.desktop> <metainfo.xml> <language>...
set -uo pipefail
desktop=$1
metainfo=$2
shift 2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
    fail "appstreamcli: $report"
grep -qE '^[EW]:' <<<"$report" && fail "appstreamcli: $report"

grep -qxF "Comment=Fill the ring around the marker with the flying figures" "$desktop" ||
    fail "the English comment is gone"
for language in "$@"; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "$desktop has no $key[$language]"
    done
    # The name, the summary, the paragraphs and the list items.
    for element in name summary p li; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
            fail "$metainfo has no <$element> in $language"
    done
done
grep -qxF "GenericName[de]=Denkspiel" "$desktop" || fail "German generic name"
grep -qF '<summary xml:lang="fr">Remplissez l’anneau autour du repère avec des figures volantes</summary>' \
    "$metainfo" || fail "French summary"

[ "$failures" -eq 0 ] || exit 1
echo "translated desktop files: all well"
