#pragma once

#include <functional>
#include <optional>

namespace kuvaro {

// Keeps full screen in step between the player's keys and the window system.
// It knows nothing of Qt: it is told what the player asks for and what the
// window system reports, and it asks the window system in turn.
//
// The window system answers a request a little later, and may change the
// state by itself (its own full-screen command, a move to another
// workspace). So one request at a time is on its way: keys pressed meanwhile
// only change what is wanted, and when the answer comes the next request, if
// any, goes out. However fast the keys come, the window ends in the state
// their count gives. A change the window system makes by itself is followed:
// it becomes what is wanted. Whenever the window comes back from full screen,
// by a key or by the window system, it goes back to its own size and place.
class FullScreenFollower {
public:
    struct Actions {
        // Asks the window system for full screen, or for the window.
        std::function<void(bool fullScreen)> ask;
        // Puts the window back at its own size and place.
        std::function<void()> restoreWindowedPlace;
        // Starts (true) or stops (false) the wait for an answer; when it runs
        // out, answerOverdue() is called.
        std::function<void(bool waiting)> waitForAnswer;
    };

    explicit FullScreenFollower(Actions actions) : actions_(std::move(actions)) {}

    // The player's F11 or Escape.
    void playerWants(bool fullScreen);
    // The window system tells the state it has given the window.
    void windowSystemTold(bool fullScreen);
    // No answer came: the request is sent once more; after the second, the
    // window system did not do what was asked (a desktop without full
    // screen), and nothing more is asked until the next key.
    void answerOverdue();

    // Full screen as the game goes by: as wanted, even while the window
    // system still makes the change.
    bool fullScreen() const { return wanted_; }
    // The window stands in its own place, with nothing on its way: its size
    // and place are its own, to be kept and to be returned to.
    bool settledWindowed() const { return !wanted_ && !told_ && !asked_; }

private:
    void askIfNeeded();

    Actions actions_;
    bool wanted_ = false;
    bool told_ = false;
    std::optional<bool> asked_;
    bool askedAgain_ = false;
};

}  // namespace kuvaro
