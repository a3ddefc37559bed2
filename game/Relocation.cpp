// After many shifts, a block near the marker is taken away and another dropped.
#include "Game.h"

namespace kuvaro {

namespace {

constexpr int32_t ShiftsBeforeRelocation = 20;
constexpr int32_t SearchDrawLimit = 10000;

}  // namespace

void Game::RelocateBlock() {
    GameState& s = state_;
    if (s.MoveCount <= ShiftsBeforeRelocation) return;
    s.MoveCount = 0;
    // Offsets -5..4 on both axes: the search square lies around the marker.
    int32_t dx = -3;
    int32_t dy = -3;
    int32_t draws = 0;
    while (s.Board.at(s.MarkerX + dx, s.MarkerY + dy) == 0 && draws < SearchDrawLimit) {
        dx = random(10) - 5;
        dy = random(10) - 5;
        ++draws;
    }
    // After the last draw without a block this empties an empty cell.
    s.Board.set(s.MarkerX + dx, s.MarkerY + dy, 0);
    dx = random(10) - 5;
    dy = random(10) - 5;
    s.Board.set(s.MarkerX + dx, s.MarkerY + dy, 1);
    cue(Cue::BlockRelocated);
}

}  // namespace kuvaro
