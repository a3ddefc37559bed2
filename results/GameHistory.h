#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuvaro {

// How a game in the history ended.
enum class HistoryEnd : uint8_t { GameOver, NewGame, Unfinished };

// One game of the history: small, so that the history of a thousand games
// reads in at once. Its record is the replay file of its own in replays/.
struct HistoryEntry {
    int64_t Date = 0;  // when the game began, seconds since 1970 (UTC)
    HistoryEnd End = HistoryEnd::GameOver;
    int32_t Bonus = 0;
    int32_t Seconds = 0;
    int32_t RingsCut = 0;
    int32_t Shifts = 0;
    int32_t Figures = 0;
    // The replay file's name in replays/; empty when the game has none.
    std::string Replay;
    // The name given at the end of the game, with the bonus and seconds it
    // took into the results table; the name is empty when none was given.
    std::string Name;
    int32_t NameBonus = 0;
    int32_t NameSeconds = 0;

    bool operator==(const HistoryEntry&) const = default;
};

// The history, oldest game first.
using GameHistory = std::vector<HistoryEntry>;

// The history's file, "history.txt" beside the results file: a first line
// "Kuvaro history 1", then a line for each game, oldest first, its fields
// parted by one space:
//   2026-12-18T06:30:04Z over 120 345 15 230 90 REPLAY [NAMEBONUS NAMESECONDS NAME]
// date (UTC), how it ended (over, new, unfinished), bonus, seconds, rings
// cut, shifts, figures, the replay file's name ("-" for none), and when a
// name was given its bonus, seconds and the name itself, to the line's end.
inline constexpr const char* HistoryFileName = "history.txt";
inline constexpr int HistoryFormatVersion = 1;
// Far more than the bounded history takes; a larger file is no history of
// the game's and is left as it is.
inline constexpr std::size_t LargestHistoryFile = std::size_t{4} << 20;

std::string HistoryText(const GameHistory& history);
// One line, as HistoryText writes it, without its line end.
std::string HistoryLine(const HistoryEntry& entry);
std::optional<HistoryEntry> ParseHistoryLine(std::string_view line);

enum class HistoryTrouble {
    None,
    // The file says it is of a newer version: read nothing from it, and
    // never write over it.
    NewerVersion,
    // No history of the game's: no first line of its own, or too large.
    NotAHistory,
};

struct HistoryReading {
    GameHistory history;
    HistoryTrouble trouble = HistoryTrouble::None;
    // Lines that are no game (cut short, edited by hand) are passed over.
    std::size_t linesPassedOver = 0;
};
HistoryReading ParseHistory(std::string_view text);

// When a game began, as the history writes it ("2026-12-18T06:30:04Z").
std::string HistoryDate(int64_t secondsSince1970);

}  // namespace kuvaro
