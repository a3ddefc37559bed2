#pragma once

#include <cstdint>

#include "results/ResultsBook.h"

namespace kuvaro {

// The last row a new record can take; rows below it are neither shown nor saved.
inline constexpr int kLastInsertionRow = 11;

// The row a record with this bonus goes to: the first of rows 1..11 whose bonus is
// less than it (an equal bonus is passed over, so the older record stays above),
// or row 11. A row whose bonus has no integer value (a bad line of an earlier
// load, kept for the player to mend) is passed over too: it can never block a
// record from being merged.
int FindInsertionRow(const ResultsTable& table, int32_t bonus);

// Moves rows row..11 one down (row 12 is lost) and writes the player's name, bonus
// and seconds into row. Its spare field keeps what the shift left there.
void MergeRecord(ResultsTable& table, int row, const PendingRecord& record);

}  // namespace kuvaro
