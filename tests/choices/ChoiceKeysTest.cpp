// The choices as the file holds them: what a file gives (the defaults for
// whatever it lacks or holds in words the game does not write), every choice
// written and read back, and a change that writes only what changed. The
// keys a player added are texts: the file keeps them as they stand, and the
// program says which it can use.
#include <gtest/gtest.h>

#include <ostream>

#include "app/choices/ChoiceKeys.h"

namespace kuvaro {

// GoogleTest finds this by argument-dependent lookup, so it stands in kuvaro itself and not in the
// unnamed namespace below.
void PrintTo(const PlayerChoices& c, std::ostream* out) {
    *out << "sound " << (c.SoundOn ? "on" : "off") << ", volume " << c.Volume << ", score "
         << (c.ScoreShown ? "shown" : "hidden") << ", guide " << (c.GuideShown ? "shown" : "hidden")
         << ", marker " << (c.MarkerHighContrast ? "high contrast" : "plain") << ", language \""
         << c.Language << "\", keys";
    // The brackets keep an empty key visible as [] and show where a key text with spaces begins
    // and ends.
    for (const std::string& key : c.Keys)
        *out << " [" << key << "]";
}

namespace {

// Empty braces take the values the type itself declares, so a case that expects the defaults need
// not repeat them here.
const PlayerChoices Defaults{};

// Starts from the defaults and overwrites only the slots of the actions listed; an action listed
// twice would keep its last text.
PlayerChoices WithKeys(std::initializer_list<std::pair<PlayerAction, std::string>> keys) {
    PlayerChoices choices;
    for (const auto& [action, name] : keys)
        choices.Keys[indexOf(action)] = name;
    return choices;
}

// Goes the whole way from file text to choices: the INI reader makes "group/name" values, and
// ChoicesFrom turns those into fields.
PlayerChoices ChoicesIn(std::string_view text) {
    return ChoicesFrom(ReadIniValues(text));
}

// A field that a case leaves out of its braces keeps its default. The text is a std::string with a
// given length because one case holds a NUL byte, where a plain C string would end.
struct FileCase {
    const char* name;
    std::string text;
    PlayerChoices read;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

class ChoicesReadTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ChoicesReadTest, ReadsWhatItCanAndDefaultsTheRest) {
    EXPECT_EQ(ChoicesIn(GetParam().text), GetParam().read);
}

// Numbers outside the scale go to its nearest end: 250 gives 100, -4 gives 0, and even twenty
// nines, too large for 64 bits, give 100. Text that is not plain digits, such as 0x20, gives the
// default instead. A value counts only under its own group: "on" before any group and
// "display/volume" set nothing. The name of each case becomes part of a test name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, ChoicesReadTest,
    ::testing::Values(
        FileCase{"Empty", "", Defaults},
        FileCase{"AllSet",
                 "[sound]\non=false\nvolume=20\n[display]\nscore=true\n",
                 {.SoundOn = false, .Volume = 20, .ScoreShown = true}},
        FileCase{"WordsInAnyCase",
                 "[sound]\non=FALSE\n[display]\nscore=True\n",
                 {.SoundOn = false, .ScoreShown = true}},
        FileCase{"GamepadsOff", "[input]\ngamepad=false\n", {.GamepadOn = false}},
        FileCase{"LoudnessBeyondTheScale", "[sound]\nvolume=250\n", {.Volume = 100}},
        FileCase{"LoudnessBelowTheScale", "[sound]\nvolume=-4\n", {.Volume = 0}},
        FileCase{
            "LoudnessBeyondAnyNumber", "[sound]\nvolume=99999999999999999999\n", {.Volume = 100}},
        FileCase{"WordsThatMeanNothing", "[sound]\non=maybe\nvolume=loud\n[display]\nscore=1x\n",
                 Defaults},
        FileCase{"NumbersWithMoreThanDigits", "[sound]\nvolume=0x20\n", Defaults},
        FileCase{"ChoicesOutsideTheirGroups", "on=false\n[display]\nvolume=3\n", Defaults},
        FileCase{"TheMarkerAndTheGuide",
                 "[display]\nhigh-contrast-marker=true\nguide=TRUE\n",
                 {.GuideShown = true, .MarkerHighContrast = true}},
        FileCase{"AddedKeys",
                 "[keys]\nshift-left=A\nturn=Ctrl+Space\nhow-to-play=\"Ctrl+,\"\n"
                 "full-screen=Num+8\n",
                 WithKeys({{PlayerAction::ShiftLeft, "A"},
                           {PlayerAction::Turn, "Ctrl+Space"},
                           {PlayerAction::HowToPlay, "Ctrl+,"},
                           {PlayerAction::FullScreen, "Num+8"}})},
        // Kept as they stand: the program tells which it can use.
        FileCase{"KeyNamesTheGameCannotUse", "[keys]\npause=no such key\nsound=Left\n",
                 WithKeys({{PlayerAction::Pause, "no such key"}, {PlayerAction::Sound, "Left"}})},
        // A comma outside quotes would make the value a list.
        FileCase{"AnUnquotedComma", "[keys]\nscore=Ctrl+,\n", Defaults},
        FileCase{"Language", "[display]\nlanguage=pt_BR\n", {.Language = "pt_BR"}},
        FileCase{"LanguageThatIsNoName", "[display]\nlanguage=de/../x y\n", Defaults},
        FileCase{"LanguageLongerThanAnyName", "[display]\nlanguage=abcdefghijklmnop\n", Defaults},
        FileCase{"RandomBytes", std::string("\x8f\xff\x00\x13[\x07=]]\xfe\x01\n\x00\xc3", 14),
                 Defaults}),
    [](const auto& info) { return std::string(info.param.name); });

// The values set here differ from the defaults on purpose: one lost on the way would come back as
// its default and fail the comparison.
TEST(ChoiceKeysTest, EveryChoiceWrittenReadsBackAsItWas) {
    PlayerChoices chosen{.SoundOn = false,
                         .Volume = 35,
                         .ScoreShown = true,
                         .GuideShown = true,
                         .MarkerHighContrast = true,
                         .Language = "fr"};
    // Each action gets its own text, the one at index 3 "Ctrl+Alt+3", so two keys that change
    // places are noticed too.
    for (const PlayerAction action : PlayerActions)
        chosen.Keys[indexOf(action)] = "Ctrl+Alt+" + std::to_string(indexOf(action));
    // These three characters have a meaning in INI text: a bare comma makes a list, = ends a name
    // and ; begins a comment. They are set after the loop, which would overwrite them.
    chosen.Keys[indexOf(PlayerAction::Guide)] = ",";
    chosen.Keys[indexOf(PlayerAction::Score)] = "=";
    chosen.Keys[indexOf(PlayerAction::Sound)] = ";";
    EXPECT_EQ(ChoicesFrom(ReadIniValues(WithIniValues("", ValuesOf(chosen)))), chosen);
    // Leaves the text out, so a failure here lies in the two conversions and not in quoting or
    // parsing.
    EXPECT_EQ(ChoicesFrom(ValuesOf(Defaults)), Defaults);
}

TEST(ChoiceKeysTest, AChangeWritesOnlyWhatChanged) {
    PlayerChoices before{.SoundOn = false, .Volume = 35};
    PlayerChoices after = before;
    EXPECT_EQ(ChangedValues(before, after), IniValues{});
    after.ScoreShown = true;
    // Sound off and volume 35 are not listed although they differ from the defaults: the
    // comparison is with the choices before, not with the defaults.
    EXPECT_EQ(ChangedValues(before, after), (IniValues{{"display/score", "true"}}));
    after.Volume = 36;
    EXPECT_EQ(ChangedValues(before, after),
              (IniValues{{"display/score", "true"}, {"sound/volume", "36"}}));
    // Moves the starting point, so the score and the volume drop out of the next difference.
    before = after;
    after.Keys[indexOf(PlayerAction::Turn)] = "W";
    EXPECT_EQ(ChangedValues(before, after), (IniValues{{"keys/turn", "W"}}));
    before = after;
    after.Keys[indexOf(PlayerAction::Turn)].clear();
    // A key taken away is written as an empty value. Setting values keeps the lines it is not told
    // about, so leaving the name out would leave W in the file.
    EXPECT_EQ(ChangedValues(before, after), (IniValues{{"keys/turn", ""}}));
}

}  // namespace
}  // namespace kuvaro
