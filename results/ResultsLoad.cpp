#include <cstddef>
#include <string>
#include <vector>

#include "results/FileErrorText.h"
#include "results/ResultsBook.h"
#include "results/ResultsFileLookup.h"
#include "results/ResultsLines.h"
#include "results/ResultsMerge.h"
#include "results/StringOnPar.h"

namespace kuvaro {

namespace {

constexpr std::size_t kRowsPerLoad = 9;

// Stores the lines into rows 1.. in order and gives the error of the first line
// whose bonus has no integer value. Such a line is stored as it stands, and so
// are the lines after it: OK then writes the whole file back, and a single bad
// field never wipes the rows that follow it.
std::optional<std::string> StoreLines(ResultsTable& table, const std::vector<std::string>& lines) {
    std::optional<std::string> firstError;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto error = StringOnPar(lines[i], table[i + 1]);
        if (error && !firstError) firstError = std::move(error);
    }
    return firstError;
}

void Refresh(const std::function<void()>& labelLa) {
    if (labelLa) labelLa();
}

}  // namespace

std::optional<std::string> ResultsBook::ReadResultFile(PendingRecord record) {
    // The file is read and closed before anything is stored, so a read error
    // leaves the table as it was.
    const ResultsLines read = ReadResultsFile(ResultsFilePath(ResultsDir), kRowsPerLoad);
    if (read.error != 0) return FileErrorText(read.error);
    // After a bad line the cells are not refreshed and no record is merged; it
    // stays pending for the next load that finds no bad line.
    if (auto error = StoreLines(Table, read.lines)) return error;
    Refresh(Label_La);

    const int row = FindInsertionRow(Table, record.Bonus);
    if (record.PendingRecordName.empty()) return std::nullopt;
    MergeRecord(Table, row, record);
    Refresh(Label_La);
    record.PendingRecordName.clear();
    return std::nullopt;
}

}  // namespace kuvaro
