#include "StickDirection.h"

#include <cstdlib>

namespace kuvaro {

namespace {

struct Reach {
    int32_t along;   // how far along the held direction (negative: the other way)
    int32_t across;  // how far along the other axis, either way
};

Reach ReachOf(PadControl direction, int32_t x, int32_t y) {
    switch (direction) {
        case PadControl::StickLeft:
            return {-x, std::abs(y)};
        case PadControl::StickRight:
            return {x, std::abs(y)};
        case PadControl::StickUp:
            return {-y, std::abs(x)};
        default:
            return {y, std::abs(x)};
    }
}

std::optional<PadControl> PushedFurthest(int32_t x, int32_t y) {
    // In 64 bits: the magnitude of -32768 does not fit a 16-bit half.
    const int64_t ax = std::llabs(x);
    const int64_t ay = std::llabs(y);
    if (ax < StickDirection::PressAt && ay < StickDirection::PressAt) return std::nullopt;
    if (ax >= ay) return x < 0 ? PadControl::StickLeft : PadControl::StickRight;
    return y < 0 ? PadControl::StickUp : PadControl::StickDown;
}

}  // namespace

std::optional<PadControl> StickDirection::moveTo(int32_t x, int32_t y) {
    if (direction_) {
        const Reach reach = ReachOf(*direction_, x, y);
        const bool stillOut = reach.along >= ReleaseAt;
        const bool otherAxisTakesOver = reach.across >= PressAt && reach.across > reach.along;
        if (stillOut && !otherAxisTakesOver) return direction_;
    }
    direction_ = PushedFurthest(x, y);
    return direction_;
}

}  // namespace kuvaro
