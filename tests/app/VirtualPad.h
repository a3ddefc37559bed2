#pragma once

#include <cstdint>

#include "game/GamepadLayout.h"

struct _SDL_Joystick;

namespace kuvaro {

// A gamepad that SDL makes up inside the test's own process, known to SDL as
// a game controller: as good as a pad plugged in, to the game. SDL must be
// running (the game's gamepads listening). Plugged in when made, unplugged
// when gone, unless unplugged before.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool pluggedIn() const { return joystick_ != nullptr; }
    // SDL's number for the pad, as the game knows it.
    int32_t id() const { return id_; }

    // A button held down or let go (a stick direction is moved instead).
    void hold(PadControl button);
    void letGo(PadControl button);
    // The left stick, -32768..32767 on each axis, y growing downward.
    void moveStick(int32_t x, int32_t y);
    void unplug();

private:
    _SDL_Joystick* joystick_ = nullptr;
    int32_t id_ = -1;
};

}  // namespace kuvaro
