// The player's choices beyond the rules: sound and its volume, the score
// display, the landing guide, "How to play", the preferences and full
// screen, and the notices below the board.
#include <algorithm>

#include "Game.h"
#include "Keys.h"

namespace kuvaro {

bool Game::isChoiceKey(uint16_t key, bool control) const {
    // With Control the letters are just keys, and the comma opens the
    // preferences.
    if (control) return isPreferencesKey(key, control);
    switch (key) {
        case VK_M:
        case VK_S:
        case VK_G:
        case VK_H:
        case VK_F11:
        case VK_OEM_MINUS:
        case VK_OEM_PLUS:
            return true;
        case VK_ESCAPE:
            // Otherwise it is just a key, as any other.
            return fullScreen();
        default:
            return false;
    }
}

void Game::runChoiceKey(uint16_t key) {
    switch (key) {
        case VK_M:
            toggleSound();
            break;
        case VK_S:
            choices_.ScoreShown = !choices_.ScoreShown;
            platform_.choicesChanged(choices_);
            break;
        case VK_G:
            choices_.GuideShown = !choices_.GuideShown;
            platform_.choicesChanged(choices_);
            break;
        case VK_H:
            showPausedDialog(GameDialog::HowToPlay, &Platform::showHowToPlay);
            break;
        case VK_OEM_COMMA:
            showPausedDialog(GameDialog::Preferences, &Platform::showPreferences);
            break;
        case VK_F11:
            platform_.showFullScreen(!fullScreen());
            break;
        case VK_ESCAPE:
            platform_.showFullScreen(false);
            break;
        case VK_OEM_MINUS:
            stepVolume(-PlayerChoices::VolumeStep);
            break;
        case VK_OEM_PLUS:
            stepVolume(PlayerChoices::VolumeStep);
            break;
        default:
            break;
    }
}

void Game::toggleSound() {
    choices_.SoundOn = !choices_.SoundOn;
    platform_.choicesChanged(choices_);
    showNotice(choices_.SoundOn ? Notice::SoundOn : Notice::SoundOff, 1);
}

void Game::stepVolume(int32_t step) {
    choices_.Volume = std::clamp(choices_.Volume + step, 0, 100);
    choices_.SoundOn = true;
    platform_.choicesChanged(choices_);
    showNotice(Notice::Volume, 1);
}

void Game::ChangeChoices(const PlayerChoices& choices) {
    choices_ = choices;
    platform_.choicesChanged(choices_);
}

void Game::showPausedDialog(GameDialog dialog, void (Platform::*show)()) {
    const bool wasPaused = state_.Paused;
    beginPause();
    {
        const DialogScope open(openDialogs_);
        showModal(dialog, show);
    }
    if (wasPaused) return;
    endPause();
    redraw();
}

void Game::ShowFirstHint() {
    showNotice(Notice::FirstHint, 5);
}

void Game::showNotice(Notice notice, int32_t seconds) {
    platform_.showNotice(notice);
    noticeSecondsLeft_ = seconds;
    // A second press within the second shows its own notice a full second.
    platform_.stopTimer(GameTimer::TimerNotice);
    platform_.startTimer(GameTimer::TimerNotice);
}

void Game::TimerNoticeTimer() {
    if (--noticeSecondsLeft_ > 0) return;
    platform_.stopTimer(GameTimer::TimerNotice);
    platform_.showNotice(Notice::None);
}

void Game::cue(Cue cue) {
    if (choices_.SoundOn && !state_.DemoMode) platform_.playCue(cue);
}

}  // namespace kuvaro
