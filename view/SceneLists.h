#pragma once

#include <cstdint>

namespace kuvaro {

// The display lists built at start, each carrying its own picture. There are
// no texture objects: every list uploads its picture into the one default
// texture when it is called.
constexpr uint32_t FigureBlockList = 1;  // "bool1.bmp"
constexpr uint32_t PileBlockList = 2;    // "bool2.bmp"
constexpr uint32_t SpareBlockList = 3;   // "bool3.bmp", built but never drawn
constexpr uint32_t MarkerList = 4;       // "pole.bmp", also the board's picture
constexpr uint32_t NewGameBallList = 5;  // "next.bmp"
constexpr uint32_t DemoBallList = 6;     // "demo.bmp"
constexpr uint32_t ExitBallList = 7;     // "exit.bmp"
constexpr uint32_t AboutBallList = 8;    // "about.bmp"
constexpr uint32_t SceneListCount = 8;

}  // namespace kuvaro
