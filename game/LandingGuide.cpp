#include "LandingGuide.h"

#include "FigureFlight.h"

namespace kuvaro {

namespace {

bool HasBlocks(const FigureGrid& figure) {
    for (int32_t i = 1; i <= 5; ++i) {
        for (int32_t j = 1; j <= 5; ++j) {
            if (figure.at(i, j) > 0) return true;
        }
    }
    return false;
}

}  // namespace

LandingGuide LandingGuide::Of(const GameState& state) {
    const int32_t dx = state.FigureDX;
    const int32_t dy = state.FigureDY;
    if ((dx == 0 && dy == 0) || !HasBlocks(state.Figure)) return {};
    // The steps the figure would make, each as the figure step makes it: a
    // contact where it stands or one step on lands it where it stands;
    // otherwise it moves, and out of the bounds it is replaced. Every step
    // moves it one cell along its flight, so it leaves the bounds within
    // about thirty steps if nothing stops it.
    int32_t x = state.FigureX;
    int32_t y = state.FigureY;
    for (;;) {
        if (FigureCollidesAt(state.Board, state.Figure, x, y) ||
            FigureCollidesAt(state.Board, state.Figure, x + dx, y + dy)) {
            return {GuideOutcome::Lands, x, y, dx, dy};
        }
        if (OutsideFlightBounds(x + dx, y + dy)) {
            // Out of play already (an idle spawn beside the bounds): the
            // next step replaces it, and there is nothing to show.
            if (OutsideFlightBounds(x, y)) return {};
            return {GuideOutcome::FliesPast, x, y, dx, dy};
        }
        x += dx;
        y += dy;
    }
}

}  // namespace kuvaro
