#include "results/ResultsMerge.h"

#include "results/IntegerValue.h"

namespace kuvaro {

std::optional<std::string> FindInsertionRow(const ResultsTable& table, int32_t bonus, int& row) {
    for (int candidate = 1; candidate <= kLastInsertionRow; ++candidate) {
        const std::optional<int32_t> value = IntegerValue(table[candidate].bonus);
        if (!value) return InvalidIntegerText(table[candidate].bonus);
        if (*value < bonus) {
            row = candidate;
            return std::nullopt;
        }
    }
    row = kLastInsertionRow;
    return std::nullopt;
}

void MergeRecord(ResultsTable& table, int row, const PendingRecord& record) {
    for (int k = kLastInsertionRow; k >= row; --k)
        table[k + 1] = table[k];
    table[row].name = record.PlayerName;
    table[row].bonus = std::to_string(record.Bonus);
    table[row].seconds = std::to_string(record.GameSeconds);
}

}  // namespace kuvaro
