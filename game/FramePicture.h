#pragma once

#include <cstdint>

#include "CellGrid.h"
#include "GameState.h"
#include "LandingGuide.h"

namespace kuvaro {

// Only the play area's blocks are ever drawn; cells 1..20 are used.
using PlayAreaGrid = CellGrid<BoardWidth + 1, BoardHeight + 1>;

// Everything a frame shows of the game, as it stood when the rules asked for
// the frame. The window draws from such a picture, never from the live state:
// frames are paced to the display, so a frame reaches the screen a little
// after the rules asked for it, and by then the rules may have gone on (a
// ring cut out right after the redraw that shows it filled, a block moved
// after the redraw). The player must see what the rules drew.
struct FramePicture {
    PlayAreaGrid PlayArea;
    FigureGrid Figure;
    int32_t FigureX = 0;
    int32_t FigureY = 0;
    int32_t MarkerX = 0;
    int32_t MarkerY = 0;
    bool Paused = false;
    // Shown only when the player asks for the score.
    int32_t Bonus = 0;
    int32_t GameSeconds = 0;
    // Where the flying figure of this picture will stop; shown only when the
    // player asks for the guide. Taken with the board, so the guide on
    // screen always belongs to the board on screen.
    LandingGuide Guide;

    static FramePicture Of(const GameState& state);
    // Whether two frames show the same (a replay's against the game's).
    bool operator==(const FramePicture&) const = default;
};

}  // namespace kuvaro
