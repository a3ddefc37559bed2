// The history's file, line by line: written and read back, damaged and
// hostile lines passed over, a file of a newer version or none of the
// game's left alone; its bound; and the statistics' sums over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/GameHistory.h"
#include "results/HistoryStats.h"
#include "results/HistoryStore.h"

namespace kuvaro {
namespace {

// The figures hang together by fixed rules, so expected values can be worked out: 345 seconds give
// 3 * 345 = 1035 shifts and 345 / 2 = 172 figures, the half dropped. The date goes into the
// replay's file name, so games of different dates have different replays. Name, NameBonus and
// NameSeconds are left at their defaults, which makes a game without a name.
HistoryEntry AGame(int64_t date, int32_t bonus, int32_t seconds, int32_t rings,
                   HistoryEnd end = HistoryEnd::GameOver) {
    HistoryEntry entry;
    entry.Date = date;
    entry.End = end;
    entry.Bonus = bonus;
    entry.Seconds = seconds;
    entry.RingsCut = rings;
    entry.Shifts = 3 * seconds;
    entry.Figures = seconds / 2;
    entry.Replay = "game-" + std::to_string(date) + ".kuvaro-replay";
    return entry;
}

// The name's seconds are set two above the game's own on purpose, so a test can tell which of the
// two was used. The entry comes by value, and the caller's own stays as it was.
HistoryEntry Named(HistoryEntry entry, std::string name) {
    entry.Name = std::move(name);
    entry.NameBonus = entry.Bonus;
    entry.NameSeconds = entry.Seconds + 2;
    return entry;
}

TEST(HistoryFile, ReadsBackWhatItWrites) {
    // The four games cover an entry without a name, one with nothing scored, a name holding spaces
    // and a comma, and three different ends. Fields are parted by spaces, so the name has to be
    // read as all that is left of its line.
    const GameHistory history = {
        AGame(1'700'000'000, 120, 345, 15), AGame(1'700'000'400, 0, 5, 0, HistoryEnd::NewGame),
        Named(AGame(1'700'001'000, 64, 99, 8, HistoryEnd::GameOver), "Ann Marie, 2nd"),
        AGame(1'800'000'000, 9, 30, 1, HistoryEnd::Unfinished)};
    const HistoryReading reading = ParseHistory(HistoryText(history));
    EXPECT_EQ(reading.trouble, HistoryTrouble::None);
    EXPECT_EQ(reading.linesPassedOver, 0u);
    EXPECT_EQ(reading.history, history);
}

TEST(HistoryFile, LineIsReadable) {
    // The words in order are the date in UTC, the end, bonus, seconds, rings, shifts, figures, the
    // replay, then the name's bonus, its seconds and the name. Here 1035 is 3 * 345, 172 is 345 /
    // 2 and 347 is 345 + 2. A change to this text changes the format of the file.
    EXPECT_EQ(HistoryLine(Named(AGame(1'800'000'000, 120, 345, 15), "Ann")),
              "2027-01-15T08:00:00Z over 120 345 15 1035 172 game-1800000000.kuvaro-replay 120 "
              "347 Ann");
}

// A line break in a name would start a line of its own.
TEST(HistoryFile, NameStaysOnItsLine) {
    const HistoryReading reading =
        ParseHistory(HistoryText({Named(AGame(1'700'000'000, 1, 2, 0), "two\nlines\r")}));
    // An ASSERT, since the next line reads the first entry and must not run on an empty history.
    ASSERT_EQ(reading.history.size(), 1u);
    // Each break becomes one space, the carriage return at the end too, so the name keeps its
    // length.
    EXPECT_EQ(reading.history[0].Name, "two lines ");
}

struct LineCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and hold
    // letters and digits only.
    const char* label;
    const char* line;
};

// GoogleTest finds this by the argument's namespace; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.label;
}

class DamagedHistoryLines : public ::testing::TestWithParam<LineCase> {};

// A line no game of the history's: passed over, the games around it kept.
TEST_P(DamagedHistoryLines, ArePassedOverAndTheRestKept) {
    // Reads "2023-11-14T22:13:20Z over 5 6 0 18 3" and then the replay's name; the lines of the
    // table are variations on it.
    const std::string good = HistoryLine(AGame(1'700'000'000, 5, 6, 0));
    const std::string text =
        "Kuvaro history 1\n" + good + "\n" + GetParam().line + "\n" + good + "\n";
    const HistoryReading reading = ParseHistory(text);
    EXPECT_EQ(reading.trouble, HistoryTrouble::None);
    // Just the damaged line counts: neither the heading nor the good lines do. The same good line
    // stands before and after it, so a count of two games shows both that reading goes on and that
    // equal lines are both kept.
    EXPECT_EQ(reading.linesPassedOver, 1u);
    EXPECT_EQ(reading.history.size(), 2u);
}

// Most rows spoil one thing in an otherwise well-formed line, so that one check alone must catch
// it. The 31st of February has the right shape but is no date, and 99999999999 is past the
// 2147483647 an int32_t can hold. Two rows give a name without its numbers and the numbers without
// a name: the three come together or not at all.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedHistoryLines,
    ::testing::Values(
        LineCase{"CutShort", "2023-11-14T22:13:20Z over 5 6"},
        LineCase{"NoReplayWord", "2023-11-14T22:13:20Z over 5 6 0 18 3"},
        LineCase{"NoDate", "over 5 6 0 18 3 -"},
        LineCase{"ThirtyFirstOfFebruary", "2023-02-31T22:13:20Z over 5 6 0 18 3 -"},
        LineCase{"LocalTime", "2023-11-14 22:13:20 over 5 6 0 18 3 -"},
        LineCase{"UnknownEnd", "2023-11-14T22:13:20Z won 5 6 0 18 3 -"},
        LineCase{"BonusNoNumber", "2023-11-14T22:13:20Z over 5x 6 0 18 3 -"},
        LineCase{"BonusTooLarge", "2023-11-14T22:13:20Z over 99999999999 6 0 18 3 -"},
        LineCase{"NegativeSeconds", "2023-11-14T22:13:20Z over 5 -6 0 18 3 -"},
        LineCase{"TwoSpaces", "2023-11-14T22:13:20Z over  5 6 0 18 3 -"},
        LineCase{"ReplayInAnotherFolder", "2023-11-14T22:13:20Z over 5 6 0 18 3 ../../.bashrc"},
        LineCase{"ReplayByAbsolutePath", "2023-11-14T22:13:20Z over 5 6 0 18 3 /etc/passwd"},
        LineCase{"HiddenReplay", "2023-11-14T22:13:20Z over 5 6 0 18 3 .kuvaro-replay"},
        LineCase{"NameWithoutItsNumbers", "2023-11-14T22:13:20Z over 5 6 0 18 3 - Ann"},
        LineCase{"NumbersWithoutAName", "2023-11-14T22:13:20Z over 5 6 0 18 3 - 5 6"},
        LineCase{"Binary", "\x01\x02\xff\xfe"}),
    [](const auto& info) { return std::string(info.param.label); });

struct FileCase {
    const char* label;
    std::string text;
    HistoryTrouble trouble;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.label;
}

class HistoryFiles : public ::testing::TestWithParam<FileCase> {};

// The reason must be the right one and the history empty, even where a line under the heading
// looks like a game, as in the newer version's file.
TEST_P(HistoryFiles, NoneOfTheGamesAreRead) {
    const HistoryReading reading = ParseHistory(GetParam().text);
    EXPECT_EQ(reading.trouble, GetParam().trouble);
    EXPECT_TRUE(reading.history.empty());
}

// Version 0 is no history at all, while 2 is a newer one, and the two get different answers. The
// file that is too large has a proper heading and then LargestHistoryFile line breaks, so it is
// over the bound by the heading's 17 bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, HistoryFiles,
    ::testing::Values(
        FileCase{"Empty", "", HistoryTrouble::NotAHistory},
        FileCase{"ResultsFile", "Ann,120,345,,\r\n,,,,\r\n", HistoryTrouble::NotAHistory},
        FileCase{"VersionNought", "Kuvaro history 0\n", HistoryTrouble::NotAHistory},
        FileCase{"VersionNoNumber", "Kuvaro history one\n", HistoryTrouble::NotAHistory},
        FileCase{"NewerVersion",
                 "Kuvaro history 2\n2023-11-14T22:13:20Z over 5 6 0 18 3 - and more\n",
                 HistoryTrouble::NewerVersion},
        FileCase{"TooLarge", "Kuvaro history 1\n" + std::string(LargestHistoryFile, '\n'),
                 HistoryTrouble::NotAHistory}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(HistoryFile, ReadsLinesEndedByCrLf) {
    // The last line has no line break at all and must still be read.
    const std::string text = "Kuvaro history 1\r\n" + HistoryLine(AGame(1'700'000'000, 5, 6, 0)) +
                             "\r\n" + HistoryLine(AGame(1'700'000'500, 7, 8, 1));
    EXPECT_EQ(ParseHistory(text).history.size(), 2u);
}

// Sums worked out by hand over a small history.
TEST(HistoryStats, AddUpAsByHand) {
    const GameHistory history = {AGame(1, 10, 60, 1), AGame(2, 40, 120, 5),
                                 AGame(3, 0, 15, 0, HistoryEnd::NewGame), AGame(4, 30, 300, 3),
                                 AGame(5, 20, 5, 2, HistoryEnd::Unfinished)};
    // All five games count, whatever their end: 60 + 120 + 15 + 300 + 5 = 500 seconds, 1 + 5 + 0 +
    // 3 + 2 = 11 rings, and bonuses of 100 over 5 games, 20 on average.
    const HistoryTotals totals = TotalsOf(history);
    EXPECT_EQ(totals.Games, 5);
    EXPECT_EQ(totals.SecondsPlayed, 500);
    EXPECT_EQ(totals.RingsCut, 11);
    EXPECT_EQ(totals.BestBonus, 40);
    EXPECT_DOUBLE_EQ(totals.AverageBonus, 20.0);
    EXPECT_EQ(BonusSeries(history), (std::vector<double>{10, 40, 0, 30, 20}));
    EXPECT_EQ(SecondsSeries(history), (std::vector<double>{60, 120, 15, 300, 5}));
    EXPECT_EQ(RingsSeries(history), (std::vector<double>{1, 5, 0, 3, 2}));
    EXPECT_EQ(RunningBest(BonusSeries(history)), (std::vector<double>{10, 40, 40, 40, 40}));
    // Each value is the mean of the last three, or of as many as there are at the start: 10, then
    // (10 + 40) / 2 = 25, then (10 + 40 + 0) / 3. The vectors are compared exactly, so the thirds
    // are written as divisions and not as rounded decimals.
    EXPECT_EQ(MovingAverage(BonusSeries(history), 3),
              (std::vector<double>{10, 25, 50.0 / 3, 70.0 / 3, 50.0 / 3}));
    // The latest game comes first, the reverse of the history's own order.
    const GameHistory recent = RecentGames(history, 2);
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0].Date, 5);
    EXPECT_EQ(recent[1].Date, 4);
}

TEST(HistoryStats, OfNoGamesAreNought) {
    const HistoryTotals totals = TotalsOf({});
    EXPECT_EQ(totals.Games, 0);
    EXPECT_EQ(totals.BestBonus, 0);
    // The average has no games to divide by and must be nought; a NaN would fail here, being equal
    // to nothing.
    EXPECT_EQ(totals.AverageBonus, 0.0);
    EXPECT_TRUE(RecentGames({}, 10).empty());
}

TEST(HistoryStats, BestOfNegativeBonusesIsTheHighest) {
    // A search for the best that started from nought would give 0 here and not -2.
    EXPECT_EQ(TotalsOf({AGame(1, -5, 1, 0), AGame(2, -2, 1, 0)}).BestBonus, -2);
}

// The latest games stay; older ones only while they hold a row of the table.
TEST(HistoryBound, KeepsTheLatestAndTheGamesOfTheResultsTable) {
    GameHistory history;
    for (int i = 0; i < 10; ++i)
        history.push_back(AGame(i, i, 10 + i, 0));
    // Ann's game has bonus 1 and 11 seconds, so her name's numbers are 1 and 13; Bob's are 2 and
    // 14. Both games are older than the latest four.
    history[1] = Named(history[1], "Ann");
    history[2] = Named(history[2], "Bob");
    ResultsTable table;
    table[3] = {"Ann", std::to_string(history[1].NameBonus), std::to_string(history[1].NameSeconds),
                ""};
    // Bob's row was pushed out of the eight.
    table[9] = {"Bob", std::to_string(history[2].NameBonus), std::to_string(history[2].NameSeconds),
                ""};

    // Shortens the history in place and gives back the games it took out.
    const GameHistory taken = BoundHistory(history, table, 4);

    std::vector<int64_t> kept;
    for (const HistoryEntry& entry : history)
        kept.push_back(entry.Date);
    // Games 6 to 9 are the latest four. Game 1 stays beyond the bound because Ann's row is in the
    // table, so the history may be longer than the limit. The other five, 0, 2, 3, 4 and 5, are
    // taken.
    EXPECT_EQ(kept, (std::vector<int64_t>{1, 6, 7, 8, 9}));
    EXPECT_EQ(taken.size(), 5u);
}

TEST(HistoryBound, ARowMatchesByNameBonusAndSeconds) {
    const HistoryEntry ann = Named(AGame(1, 50, 100, 0), "Ann");
    EXPECT_TRUE(GaveResultsRow(ann, {"Ann", "50", "102", ""}));
    // 100 is the game's own seconds; the row must match the name's, which are 102.
    EXPECT_FALSE(GaveResultsRow(ann, {"Ann", "50", "100", ""}));
    EXPECT_FALSE(GaveResultsRow(ann, {"Anne", "50", "102", ""}));
    // A game without a name matches no row, not even one whose empty name and noughts equal its
    // own fields.
    EXPECT_FALSE(GaveResultsRow(AGame(1, 0, 0, 0), {"", "0", "0", ""}));
}

}  // namespace
}  // namespace kuvaro
