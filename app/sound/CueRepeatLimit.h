#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "CueSoundNames.h"
#include "game/Cue.h"

namespace kuvaro {

// A key held down repeats 25 to 30 times a second. A cue sounded at each
// repeat restarts every 33 to 40 ms, and restarts that close together fuse
// into one rough buzz at the repeat rate. A cue asked for again within
// MinRepeat of its last start is left out instead: a held key is heard as
// distinct ticks about eight times a second, each sound ending before the
// next begins, while presses made one by one (rarely more than eight a
// second) are all heard.
class CueRepeatLimit {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds MinRepeat{110};

    // Whether the cue asked for at that time is to sound; if so, it counts
    // as the cue's last start.
    bool letThrough(Cue cue, Clock::time_point asked);

private:
    std::array<std::optional<Clock::time_point>, CueCount> lastStart_;
};

}  // namespace kuvaro
