#pragma once

#include <functional>
#include <memory>

#include "app/sound/CuePlayer.h"
#include "app/window/GameTimers.h"
#include "game/Platform.h"
#include "game/RandomGenerator.h"

namespace kuvaro {

class Game;
class TfrmGL;

// The rules' view of the outside world, backed by Qt: the main window's
// timers, its frame drawing, one random generator, message boxes and the
// program's dialogs.
class QtPlatform : public Platform {
public:
    // The dialogs, opened modally; set by start-up once they exist. A dialog
    // that is not there is skipped.
    struct Dialogs {
        std::function<void()> name;
        std::function<void()> results;
        std::function<void()> about;
        std::function<void()> howToPlay;
        std::function<void()> preferences;
    };

    explicit QtPlatform(TfrmGL& window);

    // Wires the timer ticks to the rules and starts Timer1 and TimerSec, as
    // they run from the creation of the window.
    void attach(Game& game);
    void seedRandom(uint32_t seed) { generator_ = RandomGenerator(seed); }
    void setDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }
    GameTimers& timers() { return timers_; }

    void startTimer(GameTimer timer) override { timers_.start(timer); }
    void stopTimer(GameTimer timer) override { timers_.stop(timer); }
    bool timerRunning(GameTimer timer) const override { return timers_.isActive(timer); }
    // The rules' redraw: the window draws the picture when it next can.
    void FormPaint_(const FramePicture& picture) override;
    int32_t Random(int32_t n) override { return generator_.Random(n); }
    // Each modal opens over the frame of the state as it stands: a frame the
    // rules asked for and the window has not yet drawn is drawn first.
    void showMessage(const std::string& text) override;
    void showNameDialog() override { runModal(dialogs_.name); }
    void showResultsDialog() override { runModal(dialogs_.results); }
    void showAboutDialog() override { runModal(dialogs_.about); }
    void showHowToPlay() override { runModal(dialogs_.howToPlay); }
    void showPreferences() override { runModal(dialogs_.preferences); }
    void closeMainWindow() override;
    // Heard once a player is set; silent before and without one.
    void playCue(Cue cue) override;
    // Remembered in the player's configuration, and acted on at once.
    void choicesChanged(const PlayerChoices& choices) override;
    void showNotice(Notice notice) override;
    void showFullScreen(bool fullScreen) override;
    bool isFullScreen() const override;

    // The sounds: set once they can be played, which may be never.
    void setCuePlayer(std::unique_ptr<CuePlayer> player);
    // Sounds may be played from now on: the player is made at once if the
    // sound is on, or when the player turns it on. A game kept muted never
    // opens the audio output.
    void allowCuePlayer(std::function<std::unique_ptr<CuePlayer>()> makePlayer);
    bool hasCuePlayer() const { return cuePlayer_ != nullptr; }
    // The gamepads may be listened to from now on: listen is told at once
    // whether the player wants them, and again whenever that choice changes
    // (the choices file, the preferences). Null forgets it.
    void allowGamepads(std::function<void(bool)> listen);
    // Acts on the choices without remembering them (at start-up, and for
    // what holds for one run only).
    void applyChoices(const PlayerChoices& choices);

private:
    void runModal(const std::function<void()>& dialog);
    void makeCuePlayerIfWanted();

    TfrmGL& window_;
    GameTimers timers_;
    RandomGenerator generator_{0};
    Dialogs dialogs_;
    std::unique_ptr<CuePlayer> cuePlayer_;
    std::function<std::unique_ptr<CuePlayer>()> makeCuePlayer_;
    std::function<void(bool)> listenToGamepads_;
    PlayerChoices applied_;
    int32_t volume_ = PlayerChoices::DefaultVolume;
};

}  // namespace kuvaro
