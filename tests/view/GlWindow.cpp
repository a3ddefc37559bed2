/*
 * Keeps one window for the whole test program and gives each test its own OpenGL context on it.
 * SetUp opens the window if need be and makes the context current; the reading functions use
 * whatever context is current, so they work only between SetUp and TearDown.
 */
#include "GlWindow.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QSurfaceFormat>
#include <QtTest/QTest>
#include <cmath>

#include "view/ContextFormat.h"

namespace kuvaro::test {

namespace {

QSurfaceFormat CompatibilityFormat() {
    QSurfaceFormat format = GameSurfaceFormat();
    format.setAlphaBufferSize(8);
    return format;
}

// Client point to the OpenGL pixel that shows it.
void ToPixel(const WindowPoint& point, GLint& x, GLint& y) {
    x = static_cast<GLint>(std::floor(point.x));
    // OpenGL counts rows from the bottom: client y 0.5 is row 399, client y 399.5 is row 0.
    y = GlWindow::Side - 1 - static_cast<GLint>(std::floor(point.y));
}

std::unique_ptr<GlWindow>& TheWindow() {
    static std::unique_ptr<GlWindow> window;
    return window;
}

}  // namespace

GlWindow& GlWindow::instance() {
    if (!TheWindow()) TheWindow() = std::make_unique<GlWindow>();
    return *TheWindow();
}

void GlWindow::close() {
    // Does nothing if no window was made; a later instance() would make a new one.
    TheWindow().reset();
}

GlWindow::GlWindow() {
    window_.setSurfaceType(QSurface::OpenGLSurface);
    window_.setFormat(CompatibilityFormat());
    window_.resize(Side, Side);
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_)) ADD_FAILURE() << "the test window never showed";
}

void GlTest::SetUp() {
    QWindow& window = GlWindow::instance().window();
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(CompatibilityFormat());
    ASSERT_TRUE(context_->create()) << "no OpenGL context";
    ASSERT_TRUE(context_->makeCurrent(&window));
    // ToPixel and the viewport count on Side, so a window of another width would make the pixel
    // checks meaningless.
    ASSERT_EQ(window.width(), GlWindow::Side);
    glViewport(0, 0, GlWindow::Side, GlWindow::Side);
}

void GlTest::TearDown() {
    // A derived fixture has to free its OpenGL objects before calling this, while the context is
    // still current.
    if (context_) context_->doneCurrent();
    context_.reset();
}

Rgb GlTest::PixelAt(const WindowPoint& point) {
    GLint x = 0;
    GLint y = 0;
    ToPixel(point, x, y);
    unsigned char rgb[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

float GlTest::DepthAt(const WindowPoint& point) {
    GLint x = 0;
    GLint y = 0;
    ToPixel(point, x, y);
    // Lies outside 0..1, so a read that fails cannot pass for a depth.
    GLfloat depth = -1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

double GlTest::ProjectedDepth(double worldX, double worldY, double worldZ) {
    GLint viewport[4];
    GLdouble modelview[16];
    GLdouble projection[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    GLdouble winX = 0;
    GLdouble winY = 0;
    GLdouble winZ = 0;
    // Takes the matrices as they are at the call, so they must still be those the frame was drawn
    // with.
    gluProject(worldX, worldY, worldZ, modelview, projection, viewport, &winX, &winY, &winZ);
    return winZ;
}

}  // namespace kuvaro::test
