#pragma once

#include <array>
#include <cstdint>

#include "FramePicture.h"

namespace kuvaro {

// A part of the board, in cells, bounds inclusive.
struct CellArea {
    int32_t Left;
    int32_t Bottom;
    int32_t Right;
    int32_t Top;
};

// One lesson of "How to play": the frame before and the frame after, each as
// the rules draw it, and the part of the board that shows what happens.
struct HowToPlayScene {
    FramePicture Before;
    FramePicture After;
    CellArea Area;
    // What the ring cut in between added to the bonus.
    int32_t BonusGained = 0;
};

enum class Lesson { FigureStopsAtFirstBlock, ShiftMovesFigure, RingAboutToFill };
inline constexpr std::array<Lesson, 3> Lessons = {
    Lesson::FigureStopsAtFirstBlock, Lesson::ShiftMovesFigure, Lesson::RingAboutToFill};

// Plays the lesson on a board of its own with the game's rules: a figure
// flies until it stops at the first block in its way; an arrow key shifts
// the pile and moves the figure one step; a figure fills the ring around the
// marker and the ring is cut out. The "before" frames carry the landing
// guide of their figure.
HowToPlayScene PlayLesson(Lesson lesson);

}  // namespace kuvaro
