#include "app/window/FullScreenFollower.h"

namespace kuvaro {

void FullScreenFollower::playerWants(bool fullScreen) {
    wanted_ = fullScreen;
    askIfNeeded();
}

void FullScreenFollower::windowSystemTold(bool fullScreen) {
    const bool wasFullScreen = told_;
    told_ = fullScreen;
    if (asked_) {
        // A passing state while the change is made: the answer is still to come.
        if (*asked_ != fullScreen) return;
        asked_.reset();
        actions_.waitForAnswer(false);
    } else {
        // The window system's own change.
        wanted_ = fullScreen;
    }
    if (wasFullScreen && !fullScreen) actions_.restoreWindowedPlace();
    askIfNeeded();
}

void FullScreenFollower::answerOverdue() {
    if (!asked_) return;
    // A compositor may drop a request that came while it still waited for the
    // window to take the state before (Weston does): it is asked once more.
    if (!askedAgain_) {
        askedAgain_ = true;
        actions_.waitForAnswer(true);
        actions_.ask(*asked_);
        return;
    }
    // The window system does not do what was asked (a desktop without full
    // screen): the next key may ask again. An answer that still comes is
    // then the window system's own change, and followed as such.
    asked_.reset();
}

void FullScreenFollower::askIfNeeded() {
    if (asked_ || wanted_ == told_) return;
    asked_ = wanted_;
    askedAgain_ = false;
    actions_.waitForAnswer(true);
    actions_.ask(wanted_);
}

}  // namespace kuvaro
