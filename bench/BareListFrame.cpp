/*
 * Draws one complete frame from two display lists, placing each sphere through its own matrix push
 * and pop, and presents it with a swap.
 */
#include "BareListFrame.h"

#include <GL/gl.h>

#include <QOpenGLContext>
#include <QWindow>

#include "game/GameState.h"
#include "view/SceneLists.h"

namespace kuvaro {

namespace {

void callListAt(int x, int y, GLuint list) {
    glPushMatrix();
    glTranslatef(static_cast<GLfloat>(x), static_cast<GLfloat>(y), 0.0f);
    glCallList(list);
    glPopMatrix();
}

}  // namespace

void drawBareListFrame(const std::array<QPoint, 4>& figureCells, QOpenGLContext& context,
                       QWindow& window) {
    glClearColor(0.1f, 0.5f, 0.75f, 1.0f);
    // Paired with the pop before the swap. Without it the shift to board coordinates would add up
    // from frame to frame and the board would slide out of view.
    glPushMatrix();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Board coordinates, so that the spheres land where the game draws them.
    glTranslatef(-static_cast<GLfloat>(BoardWidth / 2), -static_cast<GLfloat>(BoardHeight / 2),
                 0.0f);
    for (int x = 1; x <= BoardWidth; ++x) {
        for (int y = 1; y <= BoardHeight; ++y)
            callListAt(x, y, PileBlockList);
    }
    for (const QPoint& cell : figureCells)
        callListAt(cell.x(), cell.y(), FigureBlockList);
    glPopMatrix();
    context.swapBuffers(&window);
}

}  // namespace kuvaro
