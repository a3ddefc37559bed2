/*
 * Tracks held inputs in the first heldCount_ slots: presses and releases edit them, an opening
 * dialog marks them all refused, and accepts looks up a repeat's mark there once the quiet time is
 * over.
 */
#include "DialogInputGuard.h"

namespace kuvaro {

void DialogInputGuard::inputDown(PlayerInput input, int64_t nowMs) {
    lastPressDevice_ = input.device;
    const bool refused = quiet(nowMs);
    if (const std::optional<std::size_t> slot = find(input)) {
        // A press whose release never came (it went to another program).
        held_[*slot].refused = refused;
        return;
    }
    if (heldCount_ < held_.size()) held_[heldCount_++] = {input, refused};
}

void DialogInputGuard::inputUp(PlayerInput input) {
    const std::optional<std::size_t> slot = find(input);
    if (!slot) return;
    // The last used slot fills the gap, keeping the used slots contiguous for find.
    held_[*slot] = held_[--heldCount_];
}

void DialogInputGuard::dialogOpened(int64_t nowMs) {
    openedAt_ = nowMs;
    for (std::size_t i = 0; i < heldCount_; ++i)
        held_[i].refused = true;
}

bool DialogInputGuard::accepts(PlayerInput input, bool repeat, int64_t nowMs) const {
    if (quiet(nowMs)) return false;
    if (!repeat) return true;
    const std::optional<std::size_t> slot = find(input);
    return !slot || !held_[*slot].refused;
}

bool DialogInputGuard::quiet(int64_t nowMs) const {
    // Opened at 1000, this holds from 1000 through 1399 and ends at 1400; before any opening it is
    // false.
    return openedAt_ && nowMs >= *openedAt_ && nowMs - *openedAt_ < QuietMs;
}

std::optional<std::size_t> DialogInputGuard::find(PlayerInput input) const {
    for (std::size_t i = 0; i < heldCount_; ++i) {
        if (held_[i].input == input) return i;
    }
    return std::nullopt;
}

}  // namespace kuvaro
