#pragma once

#include <array>
#include <cstdint>

#include "game/GameState.h"
#include "view/SceneLists.h"

namespace kuvaro {

// Board coordinates put cell [x, y] at (x, y); the world origin, where the
// camera looks, is the middle of the board. Integer division truncates toward
// zero, as the board's halves must.
constexpr int32_t HalfBoardWidth = BoardWidth / 2;
constexpr int32_t HalfBoardHeight = BoardHeight / 2;

// The marker stands this far above the board's plane, on its own block.
constexpr float MarkerLift = 0.7f;

struct WorldPoint {
    double x;
    double y;
    double z;
};

constexpr WorldPoint BoardToWorld(double x, double y, double z) {
    return {x - HalfBoardWidth, y - HalfBoardHeight, z};
}

enum class MenuBall { About, Exit, NewGame, Demo };

// Each ball is shifted by the board's half size once more on top of the board
// frame, then by (a, b): the two shifts put it two cells in from a corner.
struct MenuBallPlacement {
    MenuBall ball;
    uint32_t list;
    int32_t a;
    int32_t b;
};

// In the order the balls are drawn.
constexpr std::array<MenuBallPlacement, 4> MenuBallPlacements{{
    {MenuBall::About, AboutBallList, HalfBoardWidth + 2, HalfBoardHeight + 2},
    {MenuBall::Exit, ExitBallList, 3 * HalfBoardWidth - 2, HalfBoardHeight + 2},
    {MenuBall::NewGame, NewGameBallList, HalfBoardWidth + 2, 3 * HalfBoardHeight - 2},
    {MenuBall::Demo, DemoBallList, 3 * HalfBoardWidth - 2, 3 * HalfBoardHeight - 2},
}};

// World centre of a menu ball: (-8, -8) About, (8, -8) exit, (-8, 8) new game
// and (8, 8) demo on the 20 x 20 board.
constexpr WorldPoint MenuBallCentre(MenuBall ball) {
    for (const MenuBallPlacement& placement : MenuBallPlacements) {
        if (placement.ball == ball) {
            return {static_cast<double>(placement.a - 2 * HalfBoardWidth),
                    static_cast<double>(placement.b - 2 * HalfBoardHeight), 0.0};
        }
    }
    return {0.0, 0.0, 0.0};
}

}  // namespace kuvaro
