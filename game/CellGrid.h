#pragma once

#include <cstdint>
#include <cstring>

namespace kuvaro {

// A fixed grid of cells addressed [x, y]. The rules look one step beyond the
// figure and several cells around the marker, which can fall outside the
// array; such cells read as empty and writing them changes nothing. All
// access goes through at() and set(), so that rule lives in one place.
//
// The cells sit in one flat array rather than nested std::arrays: the rules
// touch them millions of times in the soak test, and in debug and sanitizer
// builds every nested operator[] is a call of its own.
template <int ColumnCount, int RowCount>
class CellGrid {
public:
    static constexpr int Columns = ColumnCount;
    static constexpr int Rows = RowCount;

    static constexpr bool contains(int x, int y) {
        return x >= 0 && x < Columns && y >= 0 && y < Rows;
    }
    int32_t at(int x, int y) const { return contains(x, y) ? cells_[x * Rows + y] : 0; }
    void set(int x, int y, int32_t value) {
        if (contains(x, y)) cells_[x * Rows + y] = value;
    }
    void clear() { std::memset(cells_, 0, sizeof cells_); }
    bool operator==(const CellGrid&) const = default;

    // Whether every cell of the array holds a value from low to high.
    bool allCellsWithin(int32_t low, int32_t high) const {
        bool within = true;
        for (const int32_t value : cells_)
            within &= value >= low && value <= high;
        return within;
    }

private:
    int32_t cells_[Columns * Rows]{};
};

}  // namespace kuvaro
