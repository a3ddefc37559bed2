// The player's choices beyond the rules: sound, the score display and full
// screen, and the notice that confirms a change of sound.
#include "Game.h"
#include "Keys.h"

namespace kuvaro {

bool Game::isChoiceKey(uint16_t key) const {
    switch (key) {
        case VK_M:
        case VK_S:
        case VK_F11:
            return true;
        case VK_ESCAPE:
            // Otherwise it is just a key, as any other.
            return platform_.isFullScreen();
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
        case VK_F11:
            platform_.showFullScreen(!platform_.isFullScreen());
            break;
        case VK_ESCAPE:
            platform_.showFullScreen(false);
            break;
        default:
            break;
    }
}

void Game::toggleSound() {
    choices_.SoundOn = !choices_.SoundOn;
    platform_.choicesChanged(choices_);
    showNoticeForASecond(choices_.SoundOn ? Notice::SoundOn : Notice::SoundOff);
}

void Game::showNoticeForASecond(Notice notice) {
    platform_.showNotice(notice);
    // A second press within the second shows its own notice a full second.
    platform_.stopTimer(GameTimer::TimerNotice);
    platform_.startTimer(GameTimer::TimerNotice);
}

void Game::TimerNoticeTimer() {
    platform_.stopTimer(GameTimer::TimerNotice);
    platform_.showNotice(Notice::None);
}

void Game::cue(Cue cue) {
    if (choices_.SoundOn && !state_.DemoMode) platform_.playCue(cue);
}

}  // namespace kuvaro
