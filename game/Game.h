#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Cue.h"
#include "GameRecorder.h"
#include "GameSnapshot.h"
#include "GameState.h"
#include "GamepadKeys.h"
#include "MenuCommands.h"
#include "Platform.h"
#include "PlayerChoices.h"
#include "PlayerKeys.h"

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
    // One ball's command, run as a press on that ball runs it, with the
    // redraw. A command (not None) ends a pause first.
    void RunMenuCommand(MenuCommand command);

    // Everything a key press on the main window does: a pause ends first, so
    // the key finds the timers as the game left them; then FormKeyDown; then
    // the key's shortcut command, or, for P and Pause, the pause. An
    // auto-repeated pause key leaves the pause as it found it, so that a key
    // held down does not make the game flicker in and out of the pause.
    void MainWindowKeyDown(uint16_t key, bool control, bool autoRepeat);
    // A key pressed on the main window, as the window reads it: a key the
    // player added to an action reaches MainWindowKeyDown as the action's own
    // key, any other as itself.
    void PlayerKeyDown(const KeyStroke& stroke, bool autoRepeat);
    // A key pressed in the preferences window while it holds the game
    // paused: the keys of the choices it shows (M, S, G, F11, '-' and '+',
    // and the keys added to them) act as on the main window, alone, as in a
    // pause. Whether the key was one of them; any other is the window's own.
    bool PreferencesKeyDown(const KeyStroke& stroke, bool autoRepeat);

    // The program is no longer the active application: the game pauses,
    // unless the demo runs (it is meant to run unattended) or one of the
    // game's dialogs is open (the game then goes on as it always has).
    void ApplicationInactive();

    // The gamepads, whose presses reach the rules as the keys they stand for:
    // by default straight into MainWindowKeyDown, as the main window's own
    // keys; the program routes them past its dialogs first.
    GamepadKeys& gamepad() { return gamepad_; }
    // A gamepad's press or repeat that reaches the main window: its key, as
    // if pressed on the keyboard (a repeat as the keyboard's auto-repeat).
    // Control plays no part; a release does nothing.
    void PadKeyDown(const PadKeyEvent& event);
    // The beat of a gamepad's held direction.
    void TimerPadRepeatTimer() { gamepad_.TimerPadRepeatTimer(); }

    // Ring distance around the marker: 0 (no ring), 1 or 2.
    int32_t RingDistance() const;

    // The player's choices, as the program remembered them, for this run.
    void SetChoices(const PlayerChoices& choices) { choices_ = choices; }
    const PlayerChoices& choices() const { return choices_; }
    // The player changed choices in the preferences window: they act at once
    // and are remembered.
    void ChangeChoices(const PlayerChoices& choices);
    // Recording, which the owner of the live game turns on (null turns it
    // off again): everything that reaches the rules, and what the rules asked
    // the platform, is told to the recorder (see GameRecorder).
    void setRecorder(GameRecorder* recorder) { recorder_ = recorder; }
    // The game as it stands, with the timers its platform runs for it.
    GameSnapshot snapshot() const;
    // Sets the game to a snapshot, for a replay: the platform's timers are
    // left to the caller, whose platform runs them as the snapshot has them.
    void restore(const GameSnapshot& snapshot);

    // The tick that takes a notice off the board again once its time is up.
    void TimerNoticeTimer();
    // The very first start: which keys show the keys and how to play, for
    // about five seconds.
    void ShowFirstHint();

private:
    // Counts the outermost calls under way; a call made while one is under
    // way comes from the rules themselves, except inside a modal dialog,
    // whose nested loop starts afresh (see GameRecorder).
    class InputScope {
    public:
        explicit InputScope(int32_t& depth) : depth_(depth) { ++depth_; }
        ~InputScope() { --depth_; }
        InputScope(const InputScope&) = delete;
        InputScope& operator=(const InputScope&) = delete;

    private:
        int32_t& depth_;
    };
    // Whether a call reaching the rules now is one the recorder hears.
    bool recordsInput() const { return recorder_ != nullptr && inputDepth_ == 0; }
    // Whether an answer of the platform belongs to an input the recorder heard.
    bool recordsAnswer() const { return recorder_ != nullptr && inputDepth_ > 0; }
    // The platform's answers and modal dialogs, as the recorder hears them.
    int32_t random(int32_t n);
    bool fullScreen() const;
    void showModal(GameDialog dialog, void (Platform::*show)());
    void dialogClosed(GameDialog dialog);

    // The rules' "redraw with FormPaint_": hands the platform the picture of
    // this moment.
    void redraw() { platform_.FormPaint_(FramePicture::Of(state_)); }

    // Figure step
    bool figureCollides(int32_t dx, int32_t dy) const;
    bool figureOutsideFlightBounds() const;
    void landFigure();

    // Player moves
    void clearShiftScratch();
    // The edge test, the moved pile in BoardBackup and the figure test.
    bool buildShiftIfAllowed(int32_t dx, int32_t dy);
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
    void showEndOfGameMessage();
    const std::string& endOfGameMessage();

    // The sound of an event, unless the sound is off or the demo runs (it
    // runs unattended).
    void cue(Cue cue);

    // The player's choice keys: M (sound), S (score display), G (landing
    // guide), H (how to play), F11 (full screen), Escape (out of full
    // screen), '-' and '+' (the volume) and Ctrl+, (the preferences). Each
    // acts after the key's own handling; while the game is paused it acts
    // alone and the pause holds.
    bool isChoiceKey(uint16_t key, bool control) const;
    void runChoiceKey(uint16_t key);
    void toggleSound();
    // A step of the volume up or down; the sound comes on with it, as the
    // desktop's own volume keys do.
    void stepVolume(int32_t step);
    // Opens "How to play" or the preferences with the game paused as P
    // pauses it; when it closes the game plays on, or stays paused if it was
    // before.
    void showPausedDialog(GameDialog dialog, void (Platform::*show)());
    void showNotice(Notice notice, int32_t seconds);

    // Menu commands
    void runNewGameCommand();
    void runAboutCommand();

    // Pause: stops every running timer, noting which ran, and redraws with
    // the sign; the end of the pause starts those timers again, each with a
    // full new period, and leaves the redraw to the key or command that ended it.
    void beginPause();
    void endPause();

    // Counts the game's own dialogs open at the moment (they nest inside the
    // rules: the end of a game and the About command).
    class DialogScope {
    public:
        explicit DialogScope(int32_t& openDialogs) : openDialogs_(openDialogs) { ++openDialogs_; }
        ~DialogScope() { --openDialogs_; }
        DialogScope(const DialogScope&) = delete;
        DialogScope& operator=(const DialogScope&) = delete;

    private:
        int32_t& openDialogs_;
    };

    GameState state_;
    Platform& platform_;
    std::array<bool, GameTimerCount> timersHeldByPause_{};
    int32_t openDialogs_ = 0;
    PlayerChoices choices_;
    GamepadKeys gamepad_;
    // Ticks of TimerNotice, one a second, until the notice goes.
    int32_t noticeSecondsLeft_ = 0;
    GameRecorder* recorder_ = nullptr;
    int32_t inputDepth_ = 0;
    // Reserved once, so that the end of a game allocates nothing.
    std::string endMessage_;
};

}  // namespace kuvaro
