/*
 * Renders a game frame into an image through a temporary framebuffer, and works out which pixels
 * of such a frame a group of cells covers. Both paths load the same starting view for a square of
 * the given side, so a rectangle from one fits the picture from the other. Two scope guards undo
 * the changes to the OpenGL state, on early returns too.
 */
#include "view/OffscreenFrame.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <algorithm>
#include <array>
#include <cmath>

#include "view/BoardPlacement.h"
#include "view/Camera.h"
#include "view/FrameDrawing.h"
#include "view/LandingGuideDrawing.h"

namespace kuvaro {

namespace {

// A framebuffer object of its own with colour and depth, bound while it
// lives; the framebuffer bound before is bound again at the end.
class OffscreenTarget {
public:
    OffscreenTarget(QOpenGLFunctions& gl, int side) : gl_(gl) {
        // Asked for rather than taken as 0, since the surface in use may itself be drawn through a
        // framebuffer object.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        gl_.glGenFramebuffers(1, &framebuffer_);
        gl_.glGenRenderbuffers(2, renderbuffers_.data());
        gl_.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        Attach(renderbuffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, side);
        Attach(renderbuffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, side);
        complete_ = gl_.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~OffscreenTarget() {
        // The earlier framebuffer is bound before this one is deleted; deleting a bound
        // framebuffer would fall back to framebuffer 0 instead.
        gl_.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
        gl_.glDeleteRenderbuffers(2, renderbuffers_.data());
        gl_.glDeleteFramebuffers(1, &framebuffer_);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool complete() const { return complete_; }

private:
    void Attach(GLuint renderbuffer, GLenum format, GLenum attachment, int side) {
        gl_.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        gl_.glRenderbufferStorage(GL_RENDERBUFFER, format, side, side);
        gl_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    }

    QOpenGLFunctions& gl_;
    GLint previous_ = 0;
    GLuint framebuffer_ = 0;
    std::array<GLuint, 2> renderbuffers_{};
    bool complete_ = false;
};

// The viewport, the current values and both matrices, put back at the end.
class SavedView {
public:
    SavedView() {
        // The transform bit keeps the current matrix mode, which the calls below change. Matrices
        // are not part of the attribute stack, so each is pushed on its own.
        glPushAttrib(GL_VIEWPORT_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }
    ~SavedView() {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        // Popped last, so that the matrix mode set by the lines above gives way to the one saved
        // at the start.
        glPopAttrib();
    }
    SavedView(const SavedView&) = delete;
    SavedView& operator=(const SavedView&) = delete;
};

QImage ReadFrame(int side) {
    // Four bytes a pixel make each row a multiple of four bytes, so OpenGL's packed rows and the
    // image's rows line up for any side.
    QImage image(side, side, QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // OpenGL's rows run bottom first; the frame is opaque.
    return image.mirrored().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage DrawFrameOffscreen(const FramePicture& picture, bool withGuide, int side) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context == nullptr || side <= 0) return {};
    QOpenGLFunctions* gl = context->functions();
    if (!gl->hasOpenGLFeature(QOpenGLFunctions::Framebuffers)) return {};
    // Declared before the saved view, so it is destroyed after it: the view is restored first,
    // then the framebuffer. An incomplete target is also unbound and freed by the return below.
    const OffscreenTarget target(*gl, side);
    if (!target.complete()) return {};
    const SavedView saved;
    glViewport(0, 0, side, side);
    LoadStartingView(side, side);
    DrawFrame(picture);
    if (withGuide) DrawLandingGuide(picture);
    // The pixels are read before either guard's destructor runs, while the target is still bound.
    return ReadFrame(side);
}

QRect CellAreaOnFrame(const CellArea& area, int side) {
    const SavedView saved;
    // The matrices are built by OpenGL and read back, so this needs a current context although
    // nothing is drawn.
    LoadStartingView(side, side);
    std::array<GLdouble, 16> modelview{};
    std::array<GLdouble, 16> projection{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    const std::array<GLint, 4> viewport{0, 0, side, side};
    // The corners of the area in the board's plane; cells reach half a cell
    // either side of their centres.
    double left = side, right = 0, top = side, bottom = 0;
    for (const double x : {area.Left - 0.5, area.Right + 0.5}) {
        for (const double y : {area.Bottom - 0.5, area.Top + 0.5}) {
            const WorldPoint world = BoardToWorld(x, y, 0.0);
            GLdouble wx = 0, wy = 0, wz = 0;
            // Window y grows upward from the bottom edge, so it is subtracted from the side below
            // to count downward from the top.
            gluProject(world.x, world.y, world.z, modelview.data(), projection.data(),
                       viewport.data(), &wx, &wy, &wz);
            left = std::min(left, wx);
            right = std::max(right, wx);
            top = std::min(top, side - wy);
            bottom = std::max(bottom, side - wy);
        }
    }
    // Rounded outward so that partly covered pixels count; the 1 is taken off because QRect's
    // second corner is inclusive. On the 20 x 20 board with side 400, the single cell (10, 10)
    // spans about 193.01 to 206.99 across, giving columns 193 to 206.
    const QRect onFrame(
        QPoint(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))),
        QPoint(static_cast<int>(std::ceil(right)) - 1, static_cast<int>(std::ceil(bottom)) - 1));
    // An area reaching past the view is cut to the frame, and one wholly outside it gives an empty
    // rectangle.
    return onFrame.intersected(QRect(0, 0, side, side));
}

}  // namespace kuvaro
