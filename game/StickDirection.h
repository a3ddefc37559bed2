#pragma once

#include <cstdint>
#include <optional>

#include "GamepadLayout.h"

namespace kuvaro {

// The left stick read as one of the four directions, or none. A stick at
// rest never sits exactly in its middle, and a worn one drifts, so a
// direction counts only once the stick is pushed past half way; it holds
// until the stick comes back inside three eighths, so that a stick held near
// the threshold does not flicker between pressed and let go. Pushed aslant,
// the stick points along the axis it is pushed further; a held direction
// gives way to the other axis only once that one is pushed further still and
// past half way.
class StickDirection {
public:
    // The stick's travel as SDL reports it: -32768..32767 on each axis, y
    // growing downward.
    static constexpr int32_t PressAt = 16384;
    static constexpr int32_t ReleaseAt = 12288;

    // Takes the stick's new position; returns the direction it points in now.
    std::optional<PadControl> moveTo(int32_t x, int32_t y);
    std::optional<PadControl> direction() const { return direction_; }

private:
    std::optional<PadControl> direction_;
};

}  // namespace kuvaro
