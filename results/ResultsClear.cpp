#include "results/ResultsBook.h"

namespace kuvaro {

namespace {

constexpr int kLastClearedRow = 10;

}  // namespace

// Only the table is emptied; the file keeps its lines until the next save.
void ResultsBook::Clear() {
    for (int row = 1; row <= kLastClearedRow; ++row)
        Table[row] = ResultsRow{};
    if (Label_La) Label_La();
}

}  // namespace kuvaro
