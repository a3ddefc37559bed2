/*
 * Thins out quick repeats of a cue, each cue timed separately.
 */
#include "CueRepeatLimit.h"

namespace kuvaro {

bool CueRepeatLimit::letThrough(Cue cue, Clock::time_point asked) {
    std::optional<Clock::time_point>& last = lastStart_[static_cast<size_t>(cue)];
    if (last && asked >= *last && asked - *last < MinRepeat) return false;
    // Refused requests don't move last: after a start at 0 ms, 40 and 80 are refused and 120
    // passes.
    last = asked;
    return true;
}

}  // namespace kuvaro
