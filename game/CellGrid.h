#pragma once

#include <array>
#include <cstdint>

namespace kuvaro {

// A fixed grid of cells addressed [x, y]. The rules look one step beyond the
// figure and several cells around the marker, which can fall outside the
// array; such cells read as empty and writing them changes nothing. All
// access goes through at() and set(), so that rule lives in one place.
template <int ColumnCount, int RowCount>
class CellGrid {
public:
    static constexpr int Columns = ColumnCount;
    static constexpr int Rows = RowCount;

    static constexpr bool contains(int x, int y) {
        return x >= 0 && x < Columns && y >= 0 && y < Rows;
    }
    int32_t at(int x, int y) const { return contains(x, y) ? cells_[x][y] : 0; }
    void set(int x, int y, int32_t value) {
        if (contains(x, y)) cells_[x][y] = value;
    }
    void clear() { cells_ = {}; }

private:
    std::array<std::array<int32_t, Rows>, Columns> cells_{};
};

}  // namespace kuvaro
