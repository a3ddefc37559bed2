#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kuvaro {

// One thing the player presses: a key of the keyboard, or a button of a
// gamepad. The code is the device's own (a key's scan code or key code, a
// button's number); it only has to be the same for a press and its release.
struct PlayerInput {
    enum class Device : uint8_t { Keyboard, Gamepad };
    Device device = Device::Keyboard;
    uint32_t code = 0;
    bool operator==(const PlayerInput&) const = default;
};

// Decides whether an input that reaches one of the game's dialogs is meant
// for it. A game can end, or the About dialog open, while the player's hands
// are busy with the game: a press that was on its way, or a key held down,
// must not close the dialog before it is read nor stray into its name box.
// So for a short moment after a dialog opens every press is refused, and so
// is every repeat of an input that was held down when it opened, or that was
// pressed during that moment, until it is let go. Presses made afterwards act
// as they always have.
//
// Every device feeds it the same way: each press and release anywhere in the
// program (the main window too, where the held inputs start), each opening of
// a dialog, and the question for each press that reaches a dialog. Times are
// milliseconds on one steady clock. Hearing every press, it also tells which
// device the player used last: a player on a gamepad may have no keyboard
// at hand to type a name with.
class DialogInputGuard {
public:
    static constexpr int64_t QuietMs = 400;
    // Inputs held down at once that are told apart; more are not followed.
    static constexpr std::size_t HeldCapacity = 16;

    // A fresh press or a release anywhere in the program; a device's own
    // repeats are not told here.
    void inputDown(PlayerInput input, int64_t nowMs);
    void inputUp(PlayerInput input);
    // One of the game's dialogs has just opened.
    void dialogOpened(int64_t nowMs);
    // Whether a press (repeat or not) that reaches a dialog now is let through.
    bool accepts(PlayerInput input, bool repeat, int64_t nowMs) const;
    // The device of the last fresh press anywhere in the program; nothing
    // before the first.
    std::optional<PlayerInput::Device> lastPressDevice() const { return lastPressDevice_; }

private:
    struct Held {
        PlayerInput input;
        // Held into a dialog, or pressed while it was quiet: its repeats are
        // refused until it is let go.
        bool refused = false;
    };

    bool quiet(int64_t nowMs) const;
    std::optional<std::size_t> find(PlayerInput input) const;

    // Fixed in size: nothing is allocated while the game is played.
    std::array<Held, HeldCapacity> held_{};
    std::size_t heldCount_ = 0;
    std::optional<int64_t> openedAt_;
    std::optional<PlayerInput::Device> lastPressDevice_;
};

}  // namespace kuvaro
