#pragma once

#include <cstdint>
#include <string>

#include "GameState.h"
#include "Platform.h"

namespace kuvaro {

// The rules of the game, acting on one GameState through one Platform.
// Routines take no arguments where the game's own design has none: they read
// and write the state, as the rest of the program does.
class Game {
public:
    explicit Game(Platform& platform);

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }

    // Start-up, after the scene is built: MoveCount := 0, ResetBoard with the
    // marker at (12, 12), TimerDemoSec stopped, TimerSec started, SpawnFigure.
    void StartFirstGame();

    void ResetBoard(int32_t markerColumn, bool emptyFigure);
    void TimerSecTimer();
    void SpawnFigure();
    void Timer1Timer();
    void FormKeyDown(uint16_t key);
    bool ShiftPile(int32_t dx, int32_t dy);
    void RotateFigure();
    void CheckPerimeter();
    void RelocateBlock();
    void TimerDemoSecTimer();
    void StopGame();

    // The demo command starts the demo; any key press ends it.
    void StartDemo();
    void EndDemo();

    // The command half of a mouse press: tests PickX and PickY against the
    // four ball rectangles, runs the command found, then redraws.
    void RunMenuCommand();

    // Ring distance around the marker: 0 (no ring), 1 or 2.
    int32_t RingDistance() const;

private:
    // Figure step
    bool figureCollides(int32_t dx, int32_t dy) const;
    bool figureOutsideFlightBounds() const;
    void landFigure();

    // Player moves
    void clearShiftScratch();
    bool edgeLineHoldsBlock(int32_t dx, int32_t dy) const;
    void buildShiftedPile(int32_t dx, int32_t dy);
    bool shiftedPileMeetsFigure() const;
    void copyShiftedPileToBoard();

    // Ring and collapse
    int32_t playAreaBlockSum() const;
    int32_t innerRingSum() const;
    int32_t outerBandSum() const;
    void collapseRing(int32_t distance);
    void closeColumns(int32_t distance);
    void closeRows(int32_t distance);

    // End of game
    const std::string& endOfGameMessage();

    // Menu commands
    void runNewGameCommand();
    void runAboutCommand();

    GameState state_;
    Platform& platform_;
    // Reserved once, so that the end of a game allocates nothing.
    std::string endMessage_;
};

}  // namespace kuvaro
