// The choices file's INI text: what a text gives, read as QSettings reads
// it; what setting values makes of a text, every other line kept byte for
// byte; and values that need quotes or escapes read back as they were.
#include <gtest/gtest.h>

#include <ostream>

#include "app/choices/IniText.h"

namespace kuvaro {
namespace {

// Names in read are "group/name", or the bare name for a line before any group.
struct ReadCase {
    const char* label;
    std::string text;
    IniValues read;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.label;
}

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

// Compares the whole set of values, so a value read from a line that should give none fails as
// well.
TEST_P(IniReadTest, GivesTheValuesUnderTheirGroups) {
    EXPECT_EQ(ReadIniValues(GetParam().text), GetParam().read);
}

// Some results are easy to misjudge. A later list, "on=true,false", also cancels the earlier
// "on=true". A group line without its closing bracket still opens a group, named by what follows
// the first bracket. In MixedLineEnds the lone carriage return ends the line after "fal", and "se"
// is dropped for want of an equals sign. After a second byte order mark "[sound]" is no group
// line, so "on" stands without a group.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniReadTest,
    ::testing::Values(
        ReadCase{"Empty", "", {}},
        ReadCase{"AsQSettingsWritesIt",
                 "[display]\nscore=true\n\n[sound]\non=false\nvolume=35\n",
                 {{"display/score", "true"}, {"sound/on", "false"}, {"sound/volume", "35"}}},
        ReadCase{"WindowsLineEndsBlanksAndComments",
                 "; the game's own\r\n# choices\r\n  [sound] \r\n  on = false \r\n",
                 {{"sound/on", "false"}}},
        ReadCase{"TheLaterOfTwoLinesHolds",
                 "[sound]\non=true\n[display]\nscore=true\n[sound]\non=false\n",
                 {{"sound/on", "false"}, {"display/score", "true"}}},
        ReadCase{"QuotedWithEscapes",
                 "[a]\nname=\" x, y;\\\"z\\\\\\n\"\n",
                 {{"a/name", " x, y;\"z\\\n"}}},
        ReadCase{"AListIsNoValue", "[sound]\non=true\non=true,false\n", {}},
        ReadCase{"BeforeAnyGroup", "top=1\n[g]\nk=2\n", {{"top", "1"}, {"g/k", "2"}}},
        ReadCase{"LinesThatMakeNoSense",
                 "[[[\n\x01\x02=\n[sound]\non=false\n=\nno equals\n[",
                 {{"[[/\x01\x02", ""}, {"sound/on", "false"}}},
        ReadCase{"NoLineEndAtTheEnd", "[sound]\nvolume=20", {{"sound/volume", "20"}}},
        ReadCase{"Utf8ByteOrderMark", "\xef\xbb\xbf[sound]\non=false\n", {{"sound/on", "false"}}},
        // Only the first mark is the file's; a second one begins a line that
        // makes no sense.
        ReadCase{"OnlyOneByteOrderMark",
                 "\xef\xbb\xbf\xef\xbb\xbf[sound]\non=false\n",
                 {{"on", "false"}}},
        ReadCase{"LoneCarriageReturnsEndLines",
                 "[sound]\ron=false\rvolume=35\r[display]\rscore=true\r",
                 {{"sound/on", "false"}, {"sound/volume", "35"}, {"display/score", "true"}}},
        ReadCase{"MixedLineEnds",
                 "[sound]\r\n\ron=fal\rse\n\r\nvolume=35",
                 {{"sound/on", "fal"}, {"sound/volume", "35"}}}),
    [](const auto& info) { return std::string(info.param.label); });

// merged is the exact text expected, line ends included.
struct MergeCase {
    const char* label;
    std::string text;
    IniValues values;
    std::string merged;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.label;
}

class IniMergeTest : public ::testing::TestWithParam<MergeCase> {};

// Checks the result twice: byte for byte against the row, then by its meaning, where the old
// values overlaid with the new ones must be what the merged text reads as.
TEST_P(IniMergeTest, SetsTheValuesAndKeepsEveryOtherLine) {
    const MergeCase& c = GetParam();
    const std::string merged = WithIniValues(c.text, c.values);
    EXPECT_EQ(merged, c.merged);
    // Built from the reader and not written in the row, so a merge that sets a line the reader
    // passes over would fail here.
    IniValues expected = ReadIniValues(c.text);
    for (const auto& [name, value] : c.values)
        expected[name] = value;
    EXPECT_EQ(ReadIniValues(merged), expected) << "reads back as set";
}

// New groups come in name order, display before sound, each after a blank line. A new value goes
// after the last line of its group, before the blank line that follows. A line that is replaced
// keeps its own line end, while an added one ends in \n even among Windows line ends. In the case
// of unreadable bytes the last line lacks its end: 14 old bytes, one line end, one blank line and
// the 17 bytes of the new group make 33.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniMergeTest,
    ::testing::Values(
        MergeCase{"IntoNothing",
                  "",
                  {{"sound/on", "false"}, {"display/score", "true"}},
                  "[display]\nscore=true\n\n[sound]\non=false\n"},
        MergeCase{"OverTheValueInItsLine",
                  "; mine\n[sound]\non = true\nvolume=20\n",
                  {{"sound/on", "false"}},
                  "; mine\n[sound]\non=false\nvolume=20\n"},
        MergeCase{"ANewValueJoinsItsGroup",
                  "[sound]\non=true\n\n[later]\nx=1\n",
                  {{"sound/volume", "35"}},
                  "[sound]\non=true\nvolume=35\n\n[later]\nx=1\n"},
        MergeCase{"TheLaterOfTwoLinesIsSet",
                  "[sound]\non=true\n[sound]\non=true\n",
                  {{"sound/on", "false"}},
                  "[sound]\non=true\n[sound]\non=false\n"},
        MergeCase{"WindowsLineEndsStay",
                  "[sound]\r\non=true\r\n",
                  {{"sound/on", "false"}, {"sound/volume", "5"}},
                  "[sound]\r\non=false\r\nvolume=5\n"},
        MergeCase{"ALastLineWithoutItsEnd",
                  "[sound]\non=true",
                  {{"sound/volume", "5"}, {"display/score", "true"}},
                  "[sound]\non=true\nvolume=5\n\n[display]\nscore=true\n"},
        MergeCase{
            "LinesTheGameCannotReadStay",
            std::string("\x8f\xff\x00\x13[\x07=]]\xfe\x01\n\x00\xc3", 14),
            {{"sound/on", "false"}},
            std::string("\x8f\xff\x00\x13[\x07=]]\xfe\x01\n\x00\xc3\n\n[sound]\non=false\n", 33)},
        MergeCase{"AValueBeforeAnyGroup", "[g]\nk=1\n", {{"top", "2"}}, "top=2\n[g]\nk=1\n"},
        MergeCase{"ALineKeepsItsOwnName", "[a/b]\nc=1\n", {{"a/b/c", "2"}}, "[a/b]\nc=2\n"},
        MergeCase{"AfterAByteOrderMark",
                  "\xef\xbb\xbf[sound]\non=true\n",
                  {{"sound/on", "false"}, {"sound/volume", "5"}},
                  "\xef\xbb\xbf[sound]\non=false\nvolume=5\n"},
        MergeCase{"AValueBeforeAnyGroupAfterTheMark",
                  "\xef\xbb\xbf[g]\nk=1\n",
                  {{"top", "2"}},
                  "\xef\xbb\xbftop=2\n[g]\nk=1\n"},
        MergeCase{"LoneCarriageReturnsStay",
                  "[sound]\ron=true\r[display]\rscore=false\r",
                  {{"sound/on", "false"}, {"sound/volume", "5"}},
                  "[sound]\ron=false\rvolume=5\n[display]\rscore=false\r"}),
    [](const auto& info) { return std::string(info.param.label); });

// The parameter is the value itself, so the rows need no struct and no label.
class IniValueTextTest : public ::testing::TestWithParam<std::string> {};

TEST_P(IniValueTextTest, ReadsBackAsItWas) {
    const IniValues values{{"g/k", GetParam()}};
    // Compares the whole set, so a value that spills over into a second line or name fails too.
    EXPECT_EQ(ReadIniValues(WithIniValues("", values)), values) << WithIniValues("", values);
}

// No naming function is given, so GoogleTest numbers the cases; texts like these could not be test
// names. The literal with control characters is split because a hex escape swallows every hex
// digit after it: "\x01" followed directly by a would be a single character. Its length of 6 is
// given because it holds a NUL.
INSTANTIATE_TEST_SUITE_P(Values, IniValueTextTest,
                         ::testing::Values("plain", "", " spaces at the ends ", "a,b", "x;y=z",
                                           "\"quoted\" and \\back", "line\nbreak\ttab",
                                           std::string("\x01"
                                                       "a\x7f"
                                                       "b\0c",
                                                       6),
                                           "\xc3\xa4iti"));

// Fixes the exact form, which reading back cannot do: needless quotes would read back just as
// well. A comma needs quotes around the value, while quotes and line ends inside it only need a
// backslash.
TEST(IniValueTextTest, IsWhatQSettingsWrites) {
    EXPECT_EQ(IniValueText("true"), "true");
    EXPECT_EQ(IniValueText("a,b"), "\"a,b\"");
    EXPECT_EQ(IniValueText("say \"hi\"\n"), "say \\\"hi\\\"\\n");
    // The f has to be escaped as well: left plain after \x1 it would be read as part of the
    // number, giving the one character 0x1f.
    EXPECT_EQ(IniValueText(std::string("\x01"
                                       "f",
                                       2)),
              "\\x1\\x66");
}

}  // namespace
}  // namespace kuvaro
