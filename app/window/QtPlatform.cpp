/*
 * Carries the rules' requests to the Qt window, the dialogs, the sounds and the settings, and
 * brings timer ticks back to the rules. The choices last applied are kept here, because the sound
 * player and the gamepad listener may arrive after them and are then set up from what was kept.
 */
#include "app/window/QtPlatform.h"

#include <QMessageBox>

#include "app/window/PlayerSettings.h"
#include "app/window/TfrmGL.h"
#include "game/Game.h"
#include "results/dialogs/DialogLook.h"
#include "results/dialogs/ErrorReport.h"
#include "texts/CoreTexts.h"

namespace kuvaro {

QtPlatform::QtPlatform(TfrmGL& window) : window_(window) {}

// To be called once: a second call would connect each timer again and every tick would count
// twice. The handlers hold the game by reference, so it must be there for as long as the timers
// can fire.
void QtPlatform::attach(Game& game) {
    QObject::connect(&timers_.timer(GameTimer::Timer1), &QTimer::timeout,
                     [&game] { game.Timer1Timer(); });
    QObject::connect(&timers_.timer(GameTimer::TimerSec), &QTimer::timeout,
                     [&game] { game.TimerSecTimer(); });
    QObject::connect(&timers_.timer(GameTimer::TimerDemoSec), &QTimer::timeout,
                     [&game] { game.TimerDemoSecTimer(); });
    QObject::connect(&timers_.timer(GameTimer::TimerNotice), &QTimer::timeout,
                     [&game] { game.TimerNoticeTimer(); });
    QObject::connect(&timers_.timer(GameTimer::TimerPadRepeat), &QTimer::timeout,
                     [&game] { game.TimerPadRepeatTimer(); });
    // The other three timers are only wired here and run once startTimer asks for them.
    timers_.start(GameTimer::Timer1);
    timers_.start(GameTimer::TimerSec);
}

void QtPlatform::FormPaint_(const FramePicture& picture) {
    window_.requestFrame(picture);
}

void QtPlatform::runModal(const std::function<void()>& dialog) {
    // A dialog that is not there is skipped.
    if (!dialog) return;
    window_.drawPendingFrame();
    dialog();
}

void QtPlatform::showMessage(const std::string& text) {
    window_.drawPendingFrame();
    QMessageBox box(QMessageBox::NoIcon, ApplicationCaption(), InPlayersLanguage(text),
                    QMessageBox::Ok);
    KeepAboveMainWindow(box, &window_);
    box.exec();
}

void QtPlatform::closeMainWindow() {
    window_.close();
}

void QtPlatform::playCue(Cue cue) {
    if (cuePlayer_) cuePlayer_->play(cue);
}

void QtPlatform::choicesChanged(const PlayerChoices& choices) {
    // Must come before applyChoices, which overwrites applied_: compared afterwards, the two would
    // be equal and nothing would be saved.
    PlayerSettings::SaveChanges(applied_, choices);
    applyChoices(choices);
}

void QtPlatform::applyChoices(const PlayerChoices& choices) {
    // Set first, as makeCuePlayerIfWanted reads the sound choice from here.
    applied_ = choices;
    // With the sound off, a sound under way stops too.
    volume_ = choices.SoundOn ? choices.Volume : 0;
    // Turning the sound off keeps the player and sets it to 0; with a Volume of 70, turning it on
    // again gives 70.
    if (cuePlayer_) cuePlayer_->setVolume(volume_);
    makeCuePlayerIfWanted();
    window_.setScoreShown(choices.ScoreShown);
    window_.setGuideShown(choices.GuideShown);
    window_.setMarkerHighContrast(choices.MarkerHighContrast);
    // Told each time choices are applied, changed or not, so the listener must bear hearing the
    // same answer twice.
    if (listenToGamepads_) listenToGamepads_(choices.GamepadOn);
}

void QtPlatform::showNotice(Notice notice) {
    window_.showNotice(notice);
}

bool QtPlatform::isFullScreen() const {
    return window_.fullScreen();
}

void QtPlatform::showFullScreen(bool fullScreen) {
    window_.setFullScreen(fullScreen);
}

void QtPlatform::setCuePlayer(std::unique_ptr<CuePlayer> player) {
    cuePlayer_ = std::move(player);
    // A player made after the choices were applied takes up their volume here.
    if (cuePlayer_) cuePlayer_->setVolume(volume_);
}

void QtPlatform::allowCuePlayer(std::function<std::unique_ptr<CuePlayer>()> makePlayer) {
    makeCuePlayer_ = std::move(makePlayer);
    makeCuePlayerIfWanted();
}

void QtPlatform::allowGamepads(std::function<void(bool)> listen) {
    listenToGamepads_ = std::move(listen);
    if (listenToGamepads_) listenToGamepads_(applied_.GamepadOn);
}

void QtPlatform::makeCuePlayerIfWanted() {
    // If the maker returns null, cuePlayer_ stays empty and the next applied choices with the
    // sound on try again.
    if (cuePlayer_ || !applied_.SoundOn || !makeCuePlayer_) return;
    setCuePlayer(makeCuePlayer_());
}

}  // namespace kuvaro
