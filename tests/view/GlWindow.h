#pragma once

#include <gtest/gtest.h>
#include <QOpenGLContext>
#include <QWindow>

#include <array>
#include <memory>

#include "view/Picking.h"

namespace kuvaro::test {

// One shown window for the whole test program, drawn into through OpenGL 1.1
// in a compatibility context, as the game's main window is.
class GlWindow {
public:
    static constexpr int Side = 400;
    // Made at first use; closed by main before the application object goes.
    static GlWindow& instance();
    static void close();

    QWindow& window() { return window_; }

    GlWindow();

private:
    QWindow window_;
};

using Rgb = std::array<int, 3>;

// Gives every test a fresh context on the shared window, so no list, texture
// or switch of one test reaches the next.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Back buffer, read before any swap; (x, y) is a client point, y downward.
    static Rgb PixelAt(const WindowPoint& point);
    static float DepthAt(const WindowPoint& point);
    // Window depth (0..1) of a world point with the current matrices.
    static double ProjectedDepth(double worldX, double worldY, double worldZ);

private:
    std::unique_ptr<QOpenGLContext> context_;
};

}  // namespace kuvaro::test
