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

// Stores the lines into rows 1.. in order. A line whose bonus has no integer
// value stops the storing; the rows before it keep their new content.
std::optional<std::string> StoreLines(ResultsTable& table, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto error = StringOnPar(lines[i], table[i + 1])) return error;
    }
    return std::nullopt;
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
    if (auto error = StoreLines(Table, read.lines)) return error;
    Refresh(Label_La);

    int row = kLastInsertionRow;
    if (auto error = FindInsertionRow(Table, record.Bonus, row)) return error;
    if (record.PendingRecordName.empty()) return std::nullopt;
    MergeRecord(Table, row, record);
    Refresh(Label_La);
    record.PendingRecordName.clear();
    return std::nullopt;
}

}  // namespace kuvaro
