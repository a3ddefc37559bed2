/*
 * Sets up the context in the constructor but leaves drawing to the first usable expose, which
 * presents a single frame and signals it.
 */
#include "BareStartupWindow.h"

#include <GL/gl.h>

#include "GameClientSize.h"
#include "view/ContextFormat.h"

namespace kuvaro {

BareStartupWindow::BareStartupWindow(QSize clientSize) {
    setSurfaceType(QWindow::OpenGLSurface);
    setFormat(GameSurfaceFormat());
    resize(clientSize);
    create();
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(requestedFormat());
    context_->create();
    context_->makeCurrent(this);
}

void BareStartupWindow::exposeEvent(QExposeEvent*) {
    // swapped_ is set after the swap, so an expose that returns early here leaves the frame to a
    // later one.
    if (swapped_ || !isExposed() || !context_->makeCurrent(this)) return;
    drawFirstFrame();
    context_->swapBuffers(this);
    swapped_ = true;
    emit frameSwapped();
}

void BareStartupWindow::drawFirstFrame() {
    glClearColor(0.1f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace kuvaro
