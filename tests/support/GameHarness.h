#pragma once

#include "FakePlatform.h"
#include "game/Game.h"

namespace kuvaro {

// One game on a fake platform, wired as the main window wires it.
struct GameHarness {
    GameHarness() { platform.attach(game); }

    // Program start: the window's timers come into being (Timer1 and TimerSec
    // running, TimerDemoSec stopped), then the creation handler starts the
    // first game.
    void startProgram() {
        platform.startTimer(GameTimer::Timer1);
        platform.startTimer(GameTimer::TimerSec);
        game.StartFirstGame();
    }

    // A press whose pick values fall on a ball, or anywhere.
    void pressAt(int32_t pickX, int32_t pickY) {
        game.state().PickX = pickX;
        game.state().PickY = pickY;
        game.RunMenuCommand();
    }

    GameState& state() { return game.state(); }

    FakePlatform platform;
    Game game{platform};
};

// Pick values at the centres of the four balls.
inline constexpr int32_t NewGameBallX = -2, NewGameBallY = 11;
inline constexpr int32_t ExitBallX = 13, ExitBallY = -5;
inline constexpr int32_t AboutBallX = -2, AboutBallY = -5;
inline constexpr int32_t DemoBallX = 13, DemoBallY = 11;

}  // namespace kuvaro
