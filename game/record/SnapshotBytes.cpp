/*
 * Packs a game's snapshot into a compact run of bytes and restores it from them. Numbers come
 * first, then one byte of flags, then the board's and the figure's filled cells. Nothing in the
 * bytes names a field, so the reader depends on taking everything in the writer's order. It also
 * refuses values that the rules could not have produced.
 */
#include "SnapshotBytes.h"

#include "GameRecord.h"

#include <array>
#include <cstddef>

namespace kuvaro {

namespace {

// The rules only ever put 0 or 1 in a cell: a block is there or not.
template <int Columns, int Rows>
void WriteCells(ByteWriter& out, const CellGrid<Columns, Rows>& grid) {
    // The count goes ahead of the cells, since nothing marks where their list ends; hence one pass
    // to count and a second to write.
    int64_t count = 0;
    for (int x = 0; x < Columns; ++x) {
        for (int y = 0; y < Rows; ++y)
            count += grid.at(x, y) != 0 ? 1 : 0;
    }
    out.unsignedNumber(static_cast<uint64_t>(count));
    for (int x = 0; x < Columns; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (grid.at(x, y) == 0) continue;
            out.byte(static_cast<uint8_t>(x));
            out.byte(static_cast<uint8_t>(y));
        }
    }
}

// The count can be no more than the grid has cells, which bounds the loop. A cell outside the grid
// or given twice is refused, so on success exactly count cells are filled.
template <int Columns, int Rows>
bool ReadCells(ByteReader& in, CellGrid<Columns, Rows>& grid) {
    grid.clear();
    const uint64_t count = in.unsignedNumber();
    if (count > static_cast<uint64_t>(Columns) * Rows) return false;
    for (uint64_t i = 0; i < count; ++i) {
        const int x = in.byte();
        const int y = in.byte();
        if (in.failed() || !grid.contains(x, y) || grid.at(x, y) != 0) return false;
        grid.set(x, y, 1);
    }
    return true;
}

}  // namespace

void WriteSnapshot(ByteWriter& out, const GameSnapshot& snapshot) {
    const GameState& s = snapshot.State;
    // ReadSnapshot lists the same fields in the same order; a field moved in one list alone would
    // land in another's place.
    for (const int32_t number :
         {s.FigureX, s.FigureY, s.FigureDX, s.FigureDY, s.MarkerX, s.MarkerY, s.StepCount,
          s.MoveCount, s.SpawnSide, s.Bonus, s.GameSeconds, s.RecordThreshold, s.DemoStep})
        out.signedNumber(number);
    // Bit 0 is demo, bit 1 pause, bits 2 to 4 the running timers and bits 5 to 7 the held ones. A
    // paused game with timers 0 and 2 held gives 2 + 32 + 128 = 162. A fourth timer would not fit.
    uint8_t flags = (s.DemoMode ? 1 : 0) | (s.Paused ? 2 : 0);
    for (std::size_t i = 0; i < RulesTimers.size(); ++i) {
        flags |= static_cast<uint8_t>((snapshot.TimersRunning[i] ? 1 : 0) << (2 + i));
        flags |= static_cast<uint8_t>((snapshot.TimersHeldByPause[i] ? 1 : 0) << (5 + i));
    }
    out.byte(flags);
    WriteCells(out, s.Board);
    WriteCells(out, s.Figure);
}

bool ReadSnapshot(ByteReader& in, GameSnapshot& snapshot) {
    // Starts from a default snapshot, so that what the bytes do not carry has its default value
    // and not something from an earlier use.
    snapshot = GameSnapshot{};
    GameState& s = snapshot.State;
    for (int32_t* number :
         {&s.FigureX, &s.FigureY, &s.FigureDX, &s.FigureDY, &s.MarkerX, &s.MarkerY, &s.StepCount,
          &s.MoveCount, &s.SpawnSide, &s.Bonus, &s.GameSeconds, &s.RecordThreshold, &s.DemoStep})
        *number = in.numberWithin(-LargestRecordedNumber, LargestRecordedNumber);
    const uint8_t flags = in.byte();
    s.DemoMode = (flags & 1) != 0;
    s.Paused = (flags & 2) != 0;
    for (std::size_t i = 0; i < RulesTimers.size(); ++i) {
        snapshot.TimersRunning[i] = (flags >> (2 + i) & 1) != 0;
        snapshot.TimersHeldByPause[i] = (flags >> (5 + i) & 1) != 0;
    }
    // A figure flies one cell a step, along one axis.
    const bool flight = (s.FigureDX == 0 || s.FigureDY == 0) && s.FigureDX >= -1 &&
                        s.FigureDX <= 1 && s.FigureDY >= -1 && s.FigureDY <= 1;
    // The board must be read before the figure, as it was written. A flight of (1, 0) or (0, 0)
    // passes; (1, 1) does not.
    return ReadCells(in, s.Board) && ReadCells(in, s.Figure) && flight && !in.failed();
}

}  // namespace kuvaro
