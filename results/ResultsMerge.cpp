/*
 * Ranks a record by its bonus: the row FindInsertionRow picks is where MergeRecord opens a gap and
 * writes.
 */
#include "results/ResultsMerge.h"

#include "results/IntegerValue.h"

namespace kuvaro {

int FindInsertionRow(const ResultsTable& table, int32_t bonus) {
    for (int row = 1; row <= kLastInsertionRow; ++row) {
        const std::optional<int32_t> value = IntegerValue(table[row].bonus);
        if (value && *value < bonus) return row;
    }
    return kLastInsertionRow;
}

void MergeRecord(ResultsTable& table, int row, const PendingRecord& record) {
    // Runs from the bottom up so that each row is copied before it is overwritten; for row 10, 11
    // goes to 12, then 10 to 11.
    for (int k = kLastInsertionRow; k >= row; --k)
        table[k + 1] = table[k];
    table[row].name = record.PlayerName;
    table[row].bonus = std::to_string(record.Bonus);
    table[row].seconds = std::to_string(record.GameSeconds);
}

}  // namespace kuvaro
