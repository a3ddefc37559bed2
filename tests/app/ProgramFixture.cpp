/*
 * Starts the real program for each test and lets the tests set its state and read back what it
 * drew. SetUp leaves the window shown, square and with Timer1 and TimerSec stopped, so neither
 * moves the game between a test's steps. The helpers that measure or read pixels work on the
 * window's current OpenGL context and on what the last paint left in it, so a frame must have been
 * drawn before they are called.
 */
#include "ProgramFixture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>

#include "view/Picking.h"

namespace kuvaro {

void ProgramFixture::SetUp() {
    program_ = KuvaroProgram::start(runtime_.path());
    ASSERT_TRUE(program_) << "start-up failed";
    holdFigureStill();
    program_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window().width() == window().height(); }));
    QTest::qWait(50);  // lets the resize and the first frame come through
    // Showing the window runs the event loop, in which the timers may have been started again.
    holdFigureStill();
}

void ProgramFixture::holdFigureStill() {
    window().platform().stopTimer(GameTimer::Timer1);
    window().platform().stopTimer(GameTimer::TimerSec);
}

void ProgramFixture::removeFigure() {
    state().Figure.clear();
    state().FigureX = 38;
    state().FigureY = 38;
}

// Fills cells (2, 1) to (2, 4) of the figure's own grid; after a turn, cells (1, 2) and (4, 2) are
// filled, which tells the two positions apart.
void ProgramFixture::placeLineOfFour(int x, int y, int dx, int dy, int stepCount) {
    GameState& s = state();
    s.Figure.clear();
    for (int j = 1; j <= 4; ++j)
        s.Figure.set(2, j, 1);
    s.FigureX = x;
    s.FigureY = y;
    s.FigureDX = dx;
    s.FigureDY = dy;
    s.StepCount = stepCount;
}

void ProgramFixture::redraw() {
    window().FormPaint_();
    window().makeCurrent();
}

QPoint ProgramFixture::windowPointOf(double worldX, double worldY, double worldZ) {
    window().makeCurrent();
    const WindowPoint device = ProjectToWindow(worldX, worldY, worldZ, deviceHeight());
    const qreal ratio = window().devicePixelRatio();
    // Device pixels become Qt's logical ones: at a ratio of 2, device x 301 gives 150.5, rounded
    // to 151.
    return {static_cast<int>(std::lround(device.x / ratio)),
            static_cast<int>(std::lround(device.y / ratio))};
}

double ProgramFixture::surfaceZAt(double worldX, double worldY, double worldZ) {
    window().makeCurrent();
    const WindowPoint device = ProjectToWindow(worldX, worldY, worldZ, deviceHeight());
    std::array<GLint, 4> viewport{};
    std::array<GLdouble, 16> modelview{};
    std::array<GLdouble, 16> projection{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    const auto pixelX = static_cast<GLint>(std::floor(device.x));
    // OpenGL counts rows from the bottom: with a height of 600, y 150.25 becomes 449.75, so row
    // 449.
    const auto pixelY = static_cast<GLint>(std::floor(deviceHeight() - device.y));
    GLfloat depth = 1.0f;
    glReadPixels(pixelX, pixelY, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    GLdouble x = 0, y = 0, z = 0;
    // The half pixel aims at the pixel's centre. The z found belongs to the surface in the depth
    // buffer, which may lie in front of the point asked for.
    gluUnProject(pixelX + 0.5, pixelY + 0.5, depth, modelview.data(), projection.data(),
                 viewport.data(), &x, &y, &z);
    return z;
}

QImage ProgramFixture::drawnFrame() {
    window().FormPaint_();
    return lastFrame();
}

QImage ProgramFixture::lastFrame() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window().framePending(); }));
    window().makeCurrent();
    const int width = qRound(window().width() * window().devicePixelRatio());
    QImage image(width, deviceHeight(), QImage::Format_RGB888);
    // QImage pads each row to four bytes, as OpenGL's default packing does.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGB, GL_UNSIGNED_BYTE, image.bits());
    // OpenGL delivers the bottom row first, QImage expects the top one.
    return image.mirrored();
}

std::vector<float> ProgramFixture::depthOfLastFrame() {
    window().makeCurrent();
    // Height serves as width too, which holds only while the window is square. Rows run from the
    // bottom.
    std::vector<float> depth(static_cast<std::size_t>(deviceHeight() * deviceHeight()));
    glReadPixels(0, 0, deviceHeight(), deviceHeight(), GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    return depth;
}

int ProgramFixture::deviceHeight() {
    return qRound(window().height() * window().devicePixelRatio());
}

int ProgramFixture::runMainLoopWith(const std::function<void()>& action) {
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    // An action that never quits the loop ends it after five seconds with -1.
    giveUp.start(5000);
    QTimer::singleShot(0, action);
    return QApplication::exec();
}

int playAreaBlockCount(const GameState& state) {
    int count = 0;
    for (int x = 1; x <= BoardWidth; ++x) {
        for (int y = 1; y <= BoardHeight; ++y)
            count += state.Board.at(x, y);
    }
    return count;
}

}  // namespace kuvaro
