#pragma once

#include <array>
#include <cstdint>

#include "GameState.h"

namespace kuvaro {

// One cell of Figure, [i, j]: i the x offset, j the y offset.
struct FigureCell {
    int32_t i;
    int32_t j;
};

using ShapeCells = std::array<FigureCell, 4>;

// The six shapes a spawn picks from, numbered 0..5.
inline constexpr std::array<ShapeCells, 6> Shapes = {{
    {{{2, 1}, {2, 2}, {3, 1}, {3, 2}}},  // 2 by 2 square
    {{{2, 1}, {2, 2}, {2, 3}, {3, 2}}},  // line of three, block beside its middle
    {{{2, 1}, {2, 2}, {2, 3}, {3, 1}}},  // line of three, block beside its low end
    {{{2, 1}, {2, 2}, {2, 3}, {2, 4}}},  // line of four
    {{{2, 1}, {2, 2}, {3, 2}, {3, 3}}},  // skew
    {{{2, 2}, {2, 3}, {3, 1}, {3, 2}}},  // mirror skew
}};

// Where a figure of each side starts and how it flies, by SpawnSide 0..3.
struct SideStart {
    int32_t dx;
    int32_t dy;
    int32_t x;
    int32_t y;
};

inline constexpr std::array<SideStart, 4> SideStarts = {{
    {-1, 0, BoardWidth - 3, BoardHeight / 2},  // large-x edge
    {0, -1, BoardWidth / 2, BoardHeight - 3},  // large-y edge
    {0, 1, BoardWidth / 2, 2},                 // near the small-y edge
    {1, 0, 2, BoardHeight / 2},                // near the small-x edge
}};

// The demo writes these eight cells of Figure, zeros included, and no others.
// Index [i - 2][j - 1] for i = 2..3, j = 1..4.
using DemoFigureCells = std::array<std::array<int32_t, 4>, 2>;

inline constexpr DemoFigureCells DemoFirstFigure = {{{1, 0, 0, 0}, {1, 1, 1, 0}}};
inline constexpr DemoFigureCells DemoSecondFigure = {{{1, 1, 1, 0}, {0, 0, 1, 0}}};

}  // namespace kuvaro
