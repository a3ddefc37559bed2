// The player's keys: shift the whole pile, or turn the flying figure.
#include <array>

#include "Game.h"
#include "Keys.h"

namespace kuvaro {

void Game::FormKeyDown(uint16_t key) {
    if (state_.DemoMode) EndDemo();
    // Stopped for the whole key, so every press restarts the step period.
    platform_.stopTimer(GameTimer::Timer1);
    clearShiftScratch();
    switch (key) {
        case VK_LEFT:
            ShiftPile(-1, 0);
            break;
        case VK_UP:
            ShiftPile(0, 1);
            break;
        case VK_RIGHT:
            ShiftPile(1, 0);
            break;
        case VK_DOWN:
            ShiftPile(0, -1);
            break;
        case VK_SPACE:
            RotateFigure();
            cue(Cue::Turn);
            break;
        default:
            break;
    }
    redraw();
    platform_.startTimer(GameTimer::Timer1);
}

bool Game::ShiftPile(int32_t dx, int32_t dy) {
    // A refused shift changes nothing, and says nothing either.
    if (!buildShiftIfAllowed(dx, dy)) return false;
    ++state_.MoveCount;
    if (recorder_) recorder_->pileShifted();
    state_.MarkerX += dx;
    state_.MarkerY += dy;
    copyShiftedPileToBoard();
    // Heard before what the forced step may bring: a landing, a ring.
    cue(Cue::ShiftMade);
    Timer1Timer();
    return true;
}

void Game::RotateFigure() {
    // A quarter turn of the 4 by 4 block: new [i, j] is old [j, 5 - i].
    std::array<std::array<int32_t, 4>, 4> old{};
    for (int32_t i = 1; i <= 4; ++i) {
        for (int32_t j = 1; j <= 4; ++j)
            old[i - 1][j - 1] = state_.Figure.at(i, j);
    }
    for (int32_t i = 1; i <= 4; ++i) {
        for (int32_t j = 1; j <= 4; ++j)
            state_.Figure.set(i, j, old[j - 1][4 - i]);
    }
}

bool Game::buildShiftIfAllowed(int32_t dx, int32_t dy) {
    if (edgeLineHoldsBlock(dx, dy)) return false;
    buildShiftedPile(dx, dy);
    // Only where the figure is now; the forced step looks ahead.
    return !shiftedPileMeetsFigure();
}

void Game::clearShiftScratch() {
    for (int32_t x = 0; x <= BoardWidth; ++x) {
        for (int32_t y = 0; y <= BoardHeight; ++y)
            state_.BoardBackup.set(x, y, 0);
    }
}

bool Game::edgeLineHoldsBlock(int32_t dx, int32_t dy) const {
    // The small side stops at line 1, the large side already at line 18:
    // right and up shifts may push blocks of lines 19 and 20 beyond the area.
    if (dx != 0) {
        const int32_t column = dx < 0 ? 1 : BoardWidth - 2;
        for (int32_t y = 1; y <= BoardHeight; ++y) {
            if (state_.Board.at(column, y) != 0) return true;
        }
    }
    if (dy != 0) {
        const int32_t row = dy < 0 ? 1 : BoardHeight - 2;
        for (int32_t x = 1; x <= BoardWidth; ++x) {
            if (state_.Board.at(x, row) != 0) return true;
        }
    }
    return false;
}

void Game::buildShiftedPile(int32_t dx, int32_t dy) {
    // Only play-area blocks move; a source in the margin counts as empty.
    for (int32_t x = 1; x <= BoardWidth; ++x) {
        for (int32_t y = 1; y <= BoardHeight; ++y) {
            const int32_t fromX = x - dx;
            const int32_t fromY = y - dy;
            const int32_t value = inPlayArea(fromX, fromY) ? state_.Board.at(fromX, fromY) : 0;
            state_.BoardBackup.set(x, y, value);
        }
    }
}

bool Game::shiftedPileMeetsFigure() const {
    const GameState& s = state_;
    for (int32_t i = 1; i <= 5; ++i) {
        for (int32_t j = 1; j <= 5; ++j) {
            if (s.BoardBackup.at(s.FigureX + i, s.FigureY + j) + s.Figure.at(i, j) > 1) return true;
        }
    }
    return false;
}

void Game::copyShiftedPileToBoard() {
    for (int32_t x = 1; x <= BoardWidth; ++x) {
        for (int32_t y = 1; y <= BoardHeight; ++y)
            state_.Board.set(x, y, state_.BoardBackup.at(x, y));
    }
}

}  // namespace kuvaro
