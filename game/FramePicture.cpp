/*
 * Builds a frame's picture by value from the game state, with the landing guide worked out from
 * that same state.
 */
#include "FramePicture.h"

namespace kuvaro {

FramePicture FramePicture::Of(const GameState& state) {
    FramePicture picture;
    // Starts at 1, so column 0 and row 0 keep the zeros the grid was made with.
    for (int32_t x = 1; x <= BoardWidth; ++x) {
        for (int32_t y = 1; y <= BoardHeight; ++y)
            picture.PlayArea.set(x, y, state.Board.at(x, y));
    }
    picture.Figure = state.Figure;
    picture.FigureX = state.FigureX;
    picture.FigureY = state.FigureY;
    picture.MarkerX = state.MarkerX;
    picture.MarkerY = state.MarkerY;
    picture.Paused = state.Paused;
    picture.Bonus = state.Bonus;
    picture.GameSeconds = state.GameSeconds;
    picture.Guide = LandingGuide::Of(state);
    return picture;
}

}  // namespace kuvaro
