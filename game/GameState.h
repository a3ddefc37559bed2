#pragma once

#include <cstdint>
#include <string>

#include "CellGrid.h"

namespace kuvaro {

constexpr int32_t BoardWidth = 20;
constexpr int32_t BoardHeight = 20;

// Board and BoardBackup cover x 0..50, y 0..100; the play area is 1..20 in both.
using BoardGrid = CellGrid<51, 101>;
// The flying figure: cell [i, j] stands over Board[FigureX + i, FigureY + j].
using FigureGrid = CellGrid<6, 6>;

// Cells drawn, scored and carried along by a shift of the pile.
constexpr bool inPlayArea(int32_t x, int32_t y) {
    return x >= 1 && x <= BoardWidth && y >= 1 && y <= BoardHeight;
}

// The whole state of a game. It is fixed in size and lives for the whole run;
// nothing in it is allocated while playing (the two names change only when
// the player confirms the name dialog).
struct GameState {
    BoardGrid Board;
    BoardGrid BoardBackup;
    FigureGrid Figure;

    int32_t FigureX = 0;
    int32_t FigureY = 0;
    int32_t FigureDX = 0;
    int32_t FigureDY = 0;
    int32_t MarkerX = 0;
    int32_t MarkerY = 0;

    int32_t StepCount = 10;
    int32_t MoveCount = 0;
    int32_t SpawnSide = 0;
    int32_t Bonus = 0;
    int32_t GameSeconds = 0;
    int32_t RecordThreshold = 0;
    bool DemoMode = false;
    int32_t DemoStep = 0;

    // The player's pause: the game's timers stand still and the frame shows
    // the "Paused" sign until the next key or ball command.
    bool Paused = false;

    // Pick values of the last mouse press: the picked world point, shifted and
    // cut to integers (not board cells).
    int32_t PickX = -1;
    int32_t PickY = -1;

    // Written by the name dialog, read by the results load. A confirmed record
    // takes its game's Bonus and GameSeconds with it: the end of the game resets
    // both, and a record that waits for a later load must not lose them.
    std::string PlayerName;
    std::string PendingRecordName;
    int32_t PendingRecordBonus = 0;
    int32_t PendingRecordSeconds = 0;
};

}  // namespace kuvaro
