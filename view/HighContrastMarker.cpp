#include "view/HighContrastMarker.h"

#include <GL/gl.h>

#include "view/BoardPlacement.h"

namespace kuvaro {

namespace {

// Just above the top face of the marker's block (0.125 above its centre),
// so that the block itself never covers the square.
constexpr GLfloat SquareLift = MarkerLift + 0.13f;
// The black square covers the block's top (0.5 across); the white rim, a
// fifth of a cell wider, shows around it on the ball below.
constexpr GLfloat CoreHalf = 0.25f;
constexpr GLfloat RimHalf = 0.35f;

void Square(GLfloat half) {
    glBegin(GL_QUADS);
    glVertex3f(-half, -half, 0.0f);
    glVertex3f(half, -half, 0.0f);
    glVertex3f(half, half, 0.0f);
    glVertex3f(-half, half, 0.0f);
    glEnd();
}

}  // namespace

void DrawHighContrastMarker(const FramePicture& picture) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDepthMask(GL_FALSE);
    glPushMatrix();
    glTranslatef(static_cast<GLfloat>(picture.MarkerX - HalfBoardWidth),
                 static_cast<GLfloat>(picture.MarkerY - HalfBoardHeight), SquareLift);
    glColor3f(1.0f, 1.0f, 1.0f);
    Square(RimHalf);
    glColor3f(0.0f, 0.0f, 0.0f);
    Square(CoreHalf);
    glPopMatrix();
    glPopAttrib();
}

}  // namespace kuvaro
