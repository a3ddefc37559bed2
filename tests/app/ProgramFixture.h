#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "RuntimeCopy.h"
#include "app/startup/StartUp.h"

namespace kuvaro {

// The program started as its main does, on a private copy of its files, with
// the main window shown and exposed. The figure is held still so that tests
// that look at exact cells are not disturbed by its flight.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { program_.reset(); }

    TfrmGL& window() { return program_->frmGL(); }
    GameState& state() { return window().game().state(); }
    // Stops the figure's step timer, which every key press starts again.
    void holdFigureStill();
    // Takes the flying figure off the board, so only the pile is drawn.
    void removeFigure();
    // A line of four along y in the figure (cells [2, 1..4]), at (x, y),
    // flying by (dx, dy), stepCount steps after its spawn.
    void placeLineOfFour(int x, int y, int dx, int dy, int stepCount);
    // Redraws from the current state and makes the context current for reads.
    void redraw();
    // Where a world point appears on the window, in the window's own (logical)
    // coordinates, as the mouse reports them.
    QPoint windowPointOf(double worldX, double worldY, double worldZ);
    // The world z of the surface drawn at the pixel where the world point
    // appears, from the depth buffer of the last frame.
    double surfaceZAt(double worldX, double worldY, double worldZ);
    // The window's height in device pixels: the height of its surface.
    int deviceHeight();
    // The frame drawn from the state as it stands, read back from the window
    // (top row first, device pixels).
    QImage drawnFrame();
    // The frame the window drew last, once a frame asked for has come,
    // read back without drawing anything.
    QImage lastFrame();
    // The depth buffer of the last frame, as a press picks from it.
    std::vector<float> depthOfLastFrame();

    // Runs the application's main loop, as the program does, with action
    // given from inside it; returns the loop's exit status, or -1 when it did
    // not end within a few seconds.
    static int runMainLoopWith(const std::function<void()>& action);

    RuntimeCopy runtime_;
    std::unique_ptr<KuvaroProgram> program_;
};

// The number of pile blocks in the play area.
int playAreaBlockCount(const GameState& state);

}  // namespace kuvaro
