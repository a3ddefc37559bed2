#pragma once

#include <QTemporaryDir>

#include "GlWindow.h"
#include "game/GameState.h"
#include "view/Camera.h"

namespace kuvaro::test {

// The scene built from plain test pictures and viewed from the starting
// camera of a square window, with the board as a game starts: the marker on
// its own block at (12, 12), nothing else.
class SceneFixture : public GlTest {
protected:
    void SetUp() override;
    void TearDown() override;

    GameState state_;
    Camera camera_;

private:
    QTemporaryDir directory_;
};

}  // namespace kuvaro::test
