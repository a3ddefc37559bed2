#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "results/GameHistory.h"
#include "results/ResultsBook.h"

namespace kuvaro {

// The history and the replays live beside the results file: history.txt and
// a folder replays/ with one replay file a game. Both are found and made by
// the same rules as the results file (TrustedPath.h, TrustedMake.h): a link is followed
// only to the player's own file, a folder another user may change is never
// written in, and replays/ is made private to the player, only inside a
// results folder that is there already.
std::string HistoryFilePath(const std::string& resultsDir);
inline constexpr const char* ReplaysFolderName = "replays";

// How many of the latest games the history keeps; older games stay as long
// as they hold a row of the results table.
inline constexpr std::size_t KeptLatestGames = 1000;

// Whether the game gave the row of the results table: the name given at its
// end with the bonus and seconds taken with it.
bool GaveResultsRow(const HistoryEntry& entry, const ResultsRow& row);

// Takes from history (oldest first) the games beyond the latest, except
// those that gave a row of the table (rows 1..8); gives the games taken.
GameHistory BoundHistory(GameHistory& history, const ResultsTable& table,
                         std::size_t latest = KeptLatestGames);

struct HistoryFileReading {
    HistoryReading reading;
    int error = 0;  // of the read; a missing file is an empty history
};
HistoryFileReading ReadHistoryFile(const std::string& resultsDir);

// What keeping a game came to.
struct KeptGame {
    // The replay file made, empty when none could be.
    std::string replayPath;
    // The first error met (0: the game is in the history and its replay in
    // replays/), and the file or folder it was met at.
    int error = 0;
    std::string where;
    // A history file that is none of this game's is left as it is (where
    // then names it).
    HistoryTrouble trouble = HistoryTrouble::None;

    bool fine() const { return error == 0 && trouble == HistoryTrouble::None; }
};

// Keeps one finished game: its replay file in replays/, its entry at the
// end of the history, the history bounded and the replay files of the
// games it no longer holds removed. Each file is written whole or not at
// all (WriteWholeFile): killed at any call, the old history or the new one
// stands, and no replay file is ever cut short. Two copies of the game
// keeping games at once take turns.
KeptGame KeepGame(const std::string& resultsDir, HistoryEntry entry,
                  const std::vector<uint8_t>& replay, std::size_t latest = KeptLatestGames);

// The name a game's replay file gets: its date and bonus, and the suffix.
std::string ReplayFileName(const HistoryEntry& entry, std::string_view suffix);

}  // namespace kuvaro
