#include "app/window/KeyRepeats.h"

namespace kuvaro {

bool KeyRepeats::heldRepeat(int key, bool reportedRepeat, uint64_t timestampMs) {
    const bool soonAfterItsPress = key == key_ && pressedAt_ && timestampMs >= *pressedAt_ &&
                                   timestampMs - *pressedAt_ < ShortestRepeatDelayMs;
    if (reportedRepeat && !soonAfterItsPress) return true;
    // Only one key repeats at a time: the last one pressed.
    if (!reportedRepeat || key != key_) {
        key_ = key;
        pressedAt_ = timestampMs;
    }
    return false;
}

}  // namespace kuvaro
