// The ring test around the marker and the collapse of a completed ring.
#include "Game.h"

namespace kuvaro {

void Game::CheckPerimeter() {
    const int32_t distance = RingDistance();
    if (distance == 0) {
        RelocateBlock();
        return;
    }
    collapseRing(distance);
}

int32_t Game::RingDistance() const {
    int32_t distance = 0;
    if (innerRingSum() == 8) distance = 1;
    if (outerBandSum() == 16) distance = 2;
    return distance;
}

int32_t Game::innerRingSum() const {
    int32_t sum = 0;
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0)
                sum += state_.Board.at(state_.MarkerX + dx, state_.MarkerY + dy);
        }
    }
    return sum;
}

int32_t Game::outerBandSum() const {
    // The distance-2 ring and the rows at dy = -3 and +3; compared with 16,
    // so a full ring passes only while those two rows are empty.
    int32_t sum = 0;
    for (int32_t dx = -2; dx <= 2; ++dx) {
        for (int32_t dy = -3; dy <= 3; ++dy) {
            const bool inner = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
            if (!inner) sum += state_.Board.at(state_.MarkerX + dx, state_.MarkerY + dy);
        }
    }
    return sum;
}

int32_t Game::playAreaBlockSum() const {
    int32_t sum = 0;
    for (int32_t x = 1; x <= BoardWidth; ++x) {
        for (int32_t y = 1; y <= BoardHeight; ++y)
            sum += state_.Board.at(x, y);
    }
    return sum;
}

void Game::collapseRing(int32_t distance) {
    platform_.stopTimer(GameTimer::Timer1);
    // The bonus is what the play area loses: the whole lines cut out.
    state_.Bonus += playAreaBlockSum();
    closeColumns(distance);
    closeRows(distance);
    state_.Bonus -= playAreaBlockSum();
    if (recorder_) recorder_->ringCut();
    SpawnFigure();
    cue(distance == 1 ? Cue::RingCutNear : Cue::RingCutFar);
}

// A ring is found only with the marker within a few cells of the board, so
// these loops stay short even when the marker has wandered off the play area.
void Game::closeColumns(int32_t distance) {
    BoardGrid& board = state_.Board;
    for (int32_t t = state_.MarkerX - distance; t >= 1; --t) {
        for (int32_t y = 1; y <= BoardHeight; ++y)
            board.set(t, y, board.at(t - 1, y));
    }
    for (int32_t t = state_.MarkerX + distance; t <= BoardWidth; ++t) {
        for (int32_t y = 1; y <= BoardHeight; ++y)
            board.set(t, y, board.at(t + 1, y));
    }
}

void Game::closeRows(int32_t distance) {
    BoardGrid& board = state_.Board;
    for (int32_t x = 1; x <= BoardWidth; ++x) {
        for (int32_t t = state_.MarkerY - distance; t >= 1; --t)
            board.set(x, t, board.at(x, t - 1));
        // Unlike the columns, the upper rows run one line further at distance
        // 2, into row BoardHeight + 1 of the margin; kept as the game has it.
        for (int32_t t = state_.MarkerY + distance; t <= BoardHeight - 1 + distance; ++t)
            board.set(x, t, board.at(x, t + 1));
    }
}

}  // namespace kuvaro
