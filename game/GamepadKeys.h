#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "GamepadLayout.h"
#include "Platform.h"

namespace kuvaro {

// A gamepad's control pressed, repeating while it is held, or let go, with
// the key it stands for.
struct PadKeyEvent {
    enum class Kind : uint8_t { Press, Repeat, Release };
    int32_t pad = 0;  // the pad's own number, for as long as it is plugged in
    PadControl control = PadControl::A;
    uint16_t key = 0;
    Kind kind = Kind::Press;
};

// Turns the gamepads' presses and releases into the keys they stand for, and
// repeats a held direction as a keyboard repeats a held key: a first delay,
// then a steady rate, until it is let go or its pad is unplugged. Buttons do
// not repeat: a held A turns the figure once.
//
// Each pad repeats its own latest direction still held. Its buttons may be
// pressed meanwhile without stopping the repeat (pad players move and turn
// at once), and a direction let go while another is still held on the same
// pad (a roll of the thumb on the direction pad) hands the repeat over to
// that one, after a first delay of its own.
//
// The repeat runs on TimerPadRepeat, which ticks only while some direction is
// held. A direction pressed while no other pad repeats starts the timer
// afresh, so its first repeat comes exactly one delay after the press.
//
// Fixed in size: nothing is allocated while the game is played.
class GamepadKeys {
public:
    static constexpr int32_t FirstRepeatTicks = 5;  // 250 ms after the press
    static constexpr int32_t RepeatEveryTicks = 2;  // then every 100 ms
    // Pads followed at once; more still play, without repeats.
    static constexpr std::size_t PadCapacity = 8;

    // Where every press, repeat and release goes.
    using Receiver = std::function<void(const PadKeyEvent&)>;

    GamepadKeys(Platform& platform, Receiver receiver);
    void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

    void controlDown(int32_t pad, PadControl control);
    void controlUp(int32_t pad, PadControl control);
    // The pad is gone: everything it held is let go, and none of it repeats.
    void padRemoved(int32_t pad);
    // The tick of TimerPadRepeat.
    void TimerPadRepeatTimer();

private:
    struct Pad {
        int32_t id = 0;
        uint32_t held = 0;  // one bit for each PadControl
        // When each control was last pressed, by the count of presses.
        std::array<uint64_t, PadControlCount> pressedAt{};
        std::optional<PadControl> repeating;
        int32_t ticks = 0;  // ticks since the repeating direction began
    };

    Pad* find(int32_t id);
    Pad* findOrAdd(int32_t id);
    void forget(const Pad& pad);
    static std::optional<PadControl> latestHeldDirection(const Pad& pad);
    bool anyPadRepeats(const Pad* besides = nullptr) const;
    void startRepeat(Pad& pad, PadControl direction);
    void stopTimerUnlessRepeating();
    void send(int32_t pad, PadControl control, PadKeyEvent::Kind kind);

    Platform& platform_;
    Receiver receiver_;
    std::array<Pad, PadCapacity> pads_{};
    std::size_t padCount_ = 0;
    uint64_t presses_ = 0;
};

}  // namespace kuvaro
