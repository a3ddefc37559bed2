#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kuvaro {

// One row of the results table: four text columns, as stored in the file.
struct ResultsRow {
    std::string name;
    std::string bonus;
    std::string seconds;
    std::string spare;
};

// Rows 0..20; only rows 1..12 are ever used, row 1 is the best result.
using ResultsTable = std::array<ResultsRow, 21>;

// What a load needs of the game to merge a finished game's record. Bonus and
// GameSeconds are the record's own, taken when the player confirmed the name:
// a record that waits for a later load keeps the numbers of its game.
struct PendingRecord {
    const std::string& PlayerName;
    std::string& PendingRecordName;  // not empty: a record waits; the merge empties it
    int32_t Bonus;
    int32_t GameSeconds;
};

// The results logic behind the results dialog: the table, its file and the
// merge of a new record. Plain C++; the dialog supplies Label_La.
// Each operation returns the error text to report (without the full stop the
// message box adds), or nothing on success.
class ResultsBook {
public:
    std::string ResultsDir;  // the program's directory, with its trailing "/"
    ResultsTable Table;
    std::function<void()> Label_La;  // copies rows 1..8 into the dialog's cells

    std::optional<std::string> ReadResultFile(PendingRecord record);
    std::optional<std::string> Save();  // the file half of the OK button
    void Clear();                       // the Clear button
};

}  // namespace kuvaro
