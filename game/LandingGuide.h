#pragma once

#include <cstdint>

#include "GameState.h"

namespace kuvaro {

// What becomes of the flying figure if the pile stays as it is and no key is
// pressed: it stops somewhere, or it flies past everything and is replaced.
enum class GuideOutcome : uint8_t { None, Lands, FliesPast };

// Where the flying figure will stop: the figure step's own landing test,
// stepped ahead on the figure's position until it finds a contact or the
// figure leaves the flight bounds. The board is only read.
struct LandingGuide {
    GuideOutcome Outcome = GuideOutcome::None;
    // The cell of Figure[0, 0] where the figure stops (Lands), or where it
    // stands at its last step in play (FliesPast).
    int32_t X = 0;
    int32_t Y = 0;
    // Its flight, one cell a step.
    int32_t DX = 0;
    int32_t DY = 0;

    bool operator==(const LandingGuide&) const = default;

    // The guide of the flying figure in the state as it stands. None for a
    // figure without blocks or motion, or one already out of play that the
    // next step replaces without a landing.
    static LandingGuide Of(const GameState& state);
};

}  // namespace kuvaro
