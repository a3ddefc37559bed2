#pragma once

#include <cstdint>

#include "Platform.h"
#include "RuMain.h"

namespace kuvaro {

// The rules of the game, acting on one GameState through one Platform.
// Routines take no arguments where the game's own design has none: they read
// and write the state, as the rest of the program does.
class Game {
public:
    explicit Game(Platform& platform) : platform_(platform) {}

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

    // The command half of a mouse press: tests PickX and PickY against the
    // four ball rectangles, runs the command found, then redraws.
    void RunMenuCommand();

private:
    GameState state_;
    Platform& platform_;
};

}  // namespace kuvaro
