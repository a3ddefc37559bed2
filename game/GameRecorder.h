#pragma once

#include <cstdint>

#include "MenuCommands.h"
#include "Platform.h"

namespace kuvaro {

class Game;

// The game's own dialogs, as a record names them.
enum class GameDialog : uint8_t { Message, Name, Results, About, HowToPlay, Preferences };
constexpr int32_t GameDialogCount = 6;

// How a game ended: by itself (a figure hit the pile on its first step), by
// the new-game command, or with the program, unfinished.
enum class GameEnd : uint8_t { GameOver, NewGame, Unfinished };
constexpr int32_t GameEndCount = 3;

// What a game hears of everything that reaches its rules, when its owner
// turns recording on (Game::setRecorder): the live game of the main window
// does; a game played for a lesson or a replay being watched does not.
//
// Inputs are told only at the outermost call, as the window made it: a key
// whose shift forces a figure step is one key, not a key and a tick. Inside
// one of the rules' modal dialogs the window's nested loop makes new
// outermost calls (the game clock ticks on under the end-of-game message).
// Each is told before the rules act on it, so that everything the rules ask
// the platform while they act on it is told after it, in order.
class GameRecorder {
public:
    virtual ~GameRecorder() = default;

    // Inputs.
    virtual void keyDown(const Game& game, uint16_t key, bool control, bool autoRepeat) = 0;
    virtual void tick(const Game& game, GameTimer timer) = 0;
    virtual void menuCommand(const Game& game, MenuCommand command) = 0;
    virtual void applicationInactive(const Game& game) = 0;

    // The platform's answers the rules act on.
    virtual void randomDrawn(int32_t value) = 0;
    virtual void fullScreenAnswered(bool fullScreen) = 0;
    // A modal dialog of the rules has closed; for the name dialog, the
    // state holds the player's answer (see GameState::PendingRecordName).
    virtual void dialogClosed(const Game& game, GameDialog dialog) = 0;

    // The course of the games. gameOver comes as a game ends by itself,
    // before its dialogs; gameClosed once nothing more belongs to the game
    // (its dialogs closed, or the new-game command given); gameBegins once
    // the next game is set up, before anything reaches it.
    virtual void gameOver(const Game& game) = 0;
    virtual void gameClosed(const Game& game, GameEnd end) = 0;
    virtual void gameBegins() = 0;

    // What happened in the game, counted for its history.
    virtual void ringCut() = 0;
    virtual void pileShifted() = 0;
    virtual void figureSpawned() = 0;
};

}  // namespace kuvaro
