/*
 * Keeps a record of what each pad holds and passes presses, releases and timed repeats to one
 * receiver as key events. A press or release brings the record and the timer up to date before it
 * is sent, so a call made back from the receiver finds settled state. The timer's tick picks the
 * due repeats from the same records. Pads in use fill the first padCount_ slots, and a pad that
 * holds nothing has none.
 */
#include "GamepadKeys.h"

namespace kuvaro {

namespace {

uint32_t BitOf(PadControl control) {
    return 1u << static_cast<uint32_t>(control);
}

}  // namespace

GamepadKeys::GamepadKeys(Platform& platform, Receiver receiver)
    : platform_(platform), receiver_(std::move(receiver)) {}

void GamepadKeys::controlDown(int32_t id, PadControl control) {
    // With every slot taken by other pads, the press is still sent but not recorded, so it cannot
    // repeat.
    if (Pad* pad = findOrAdd(id)) {
        if (pad->held & BitOf(control)) return;  // already down: no new press
        pad->held |= BitOf(control);
        pad->pressedAt[static_cast<std::size_t>(control)] = ++presses_;
        if (IsPadDirection(control)) startRepeat(*pad, control);
    }
    send(id, control, PadKeyEvent::Kind::Press);
}

void GamepadKeys::controlUp(int32_t id, PadControl control) {
    Pad* pad = find(id);
    if (pad == nullptr || !(pad->held & BitOf(control))) return;
    pad->held &= ~BitOf(control);
    if (pad->repeating == control) {
        pad->repeating = latestHeldDirection(*pad);
        pad->ticks = 0;
    }
    // From here the pointer may show another pad's data, so only the id is used. The timer check
    // follows, as it looks at the repeats that are left.
    if (pad->held == 0) forget(*pad);
    stopTimerUnlessRepeating();
    send(id, control, PadKeyEvent::Kind::Release);
}

void GamepadKeys::padRemoved(int32_t id) {
    Pad* pad = find(id);
    if (pad == nullptr) return;
    const uint32_t held = pad->held;
    forget(*pad);
    stopTimerUnlessRepeating();
    // Told only once the pad is forgotten, so that nothing said in answer
    // finds it still holding anything.
    for (int i = 0; i < PadControlCount; ++i) {
        const auto control = static_cast<PadControl>(i);
        if (held & BitOf(control)) send(id, control, PadKeyEvent::Kind::Release);
    }
}

void GamepadKeys::TimerPadRepeatTimer() {
    // What is due is noted first: a repeat may open a dialog whose nested
    // loop lets pads come, go and let go before the next one is sent.
    struct Due {
        int32_t id;
        PadControl direction;
    };
    std::array<Due, PadCapacity> due{};
    std::size_t dueCount = 0;
    for (std::size_t i = 0; i < padCount_; ++i) {
        Pad& pad = pads_[i];
        if (!pad.repeating) continue;
        ++pad.ticks;
        // Ticks 5, 7 and 9 give 0, 2 and 4 and send a repeat; tick 6 gives 1 and does not.
        const int32_t afterDelay = pad.ticks - FirstRepeatTicks;
        if (afterDelay >= 0 && afterDelay % RepeatEveryTicks == 0)
            due[dueCount++] = {pad.id, *pad.repeating};
    }
    for (std::size_t i = 0; i < dueCount; ++i) {
        // Looked up again by id, since an earlier send may have moved or dropped pads.
        const Pad* pad = find(due[i].id);
        if (pad != nullptr && pad->repeating == due[i].direction)
            send(due[i].id, due[i].direction, PadKeyEvent::Kind::Repeat);
    }
}

GamepadKeys::Pad* GamepadKeys::find(int32_t id) {
    for (std::size_t i = 0; i < padCount_; ++i) {
        if (pads_[i].id == id) return &pads_[i];
    }
    return nullptr;
}

GamepadKeys::Pad* GamepadKeys::findOrAdd(int32_t id) {
    if (Pad* pad = find(id)) return pad;
    if (padCount_ == pads_.size()) return nullptr;
    Pad& pad = pads_[padCount_++];
    pad = Pad{};
    pad.id = id;
    return &pad;
}

// Fills the gap with the last pad, so slots change owner and pointers to either pad must not be
// used afterwards.
void GamepadKeys::forget(const Pad& pad) {
    Pad& last = pads_[--padCount_];
    if (&pad != &last) pads_[static_cast<std::size_t>(&pad - pads_.data())] = last;
}

std::optional<PadControl> GamepadKeys::latestHeldDirection(const Pad& pad) {
    std::optional<PadControl> latest;
    for (int i = 0; i < PadControlCount; ++i) {
        const auto control = static_cast<PadControl>(i);
        // A release leaves pressedAt as it was, so the held bit decides first. With left pressed
        // 3rd and up 4th, letting go of up yields left.
        if (!(pad.held & BitOf(control)) || !IsPadDirection(control)) continue;
        if (!latest || pad.pressedAt[static_cast<std::size_t>(control)] >
                           pad.pressedAt[static_cast<std::size_t>(*latest)])
            latest = control;
    }
    return latest;
}

// startRepeat leaves out its own pad, which it has just marked as repeating; counted in, it would
// keep the timer from ever starting afresh.
bool GamepadKeys::anyPadRepeats(const Pad* besides) const {
    for (std::size_t i = 0; i < padCount_; ++i) {
        if (&pads_[i] != besides && pads_[i].repeating) return true;
    }
    return false;
}

void GamepadKeys::startRepeat(Pad& pad, PadControl direction) {
    pad.repeating = direction;
    pad.ticks = 0;
    // Alone, the timer starts afresh: the first repeat comes one full delay
    // after this press. Beside another pad's repeat it keeps its beat.
    if (!anyPadRepeats(&pad)) platform_.stopTimer(GameTimer::TimerPadRepeat);
    platform_.startTimer(GameTimer::TimerPadRepeat);
}

void GamepadKeys::stopTimerUnlessRepeating() {
    if (!anyPadRepeats()) platform_.stopTimer(GameTimer::TimerPadRepeat);
}

void GamepadKeys::send(int32_t pad, PadControl control, PadKeyEvent::Kind kind) {
    if (receiver_) receiver_({pad, control, KeyOfPadControl(control), kind});
}

}  // namespace kuvaro
