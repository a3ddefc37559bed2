#include "view/FrameDrawing.h"

#include <GL/gl.h>

#include "view/BoardPlacement.h"
#include "view/SceneLists.h"

namespace kuvaro {

namespace {

void CallListAt(GLfloat x, GLfloat y, GLfloat z, GLuint list) {
    glPushMatrix();
    glTranslatef(x, y, z);
    glCallList(list);
    glPopMatrix();
}

// Only the play area is drawn; blocks in the margins stay invisible.
void DrawPile(const PlayAreaGrid& playArea) {
    for (int x = 1; x <= BoardWidth; ++x) {
        for (int y = 1; y <= BoardHeight; ++y) {
            if (playArea.at(x, y) == 1) {
                CallListAt(static_cast<GLfloat>(x), static_cast<GLfloat>(y), 0.0f, PileBlockList);
            }
        }
    }
}

// The figure is drawn wherever it is, also while it is still outside the board.
void DrawFigure(const FramePicture& picture) {
    for (int i = 0; i < FigureGrid::Columns; ++i) {
        for (int j = 0; j < FigureGrid::Rows; ++j) {
            if (picture.Figure.at(i, j) == 1) {
                CallListAt(static_cast<GLfloat>(picture.FigureX + i),
                           static_cast<GLfloat>(picture.FigureY + j), 0.0f, FigureBlockList);
            }
        }
    }
}

void DrawMarker(const FramePicture& picture) {
    CallListAt(static_cast<GLfloat>(picture.MarkerX), static_cast<GLfloat>(picture.MarkerY),
               MarkerLift, MarkerList);
}

// The board has no list of its own: it takes the picture that the marker's
// list has just made current, stretched once over the whole board.
void DrawBoard() {
    const auto width = static_cast<GLfloat>(BoardWidth);
    const auto height = static_cast<GLfloat>(BoardHeight);
    glPushMatrix();
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(width, 0.0f, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(width, height, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(0.0f, height, 0.0f);
    glEnd();
    glPopMatrix();
}

void DrawMenuBalls() {
    for (const MenuBallPlacement& placement : MenuBallPlacements) {
        glPushMatrix();
        glTranslatef(-static_cast<GLfloat>(HalfBoardWidth), -static_cast<GLfloat>(HalfBoardHeight),
                     0.0f);
        CallListAt(static_cast<GLfloat>(placement.a), static_cast<GLfloat>(placement.b), 0.0f,
                   placement.list);
        glPopMatrix();
    }
}

}  // namespace

void DrawFrame(const FramePicture& picture) {
    glClearColor(0.1f, 0.5f, 0.75f, 1.0f);
    glPushMatrix();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glTranslatef(-static_cast<GLfloat>(HalfBoardWidth), -static_cast<GLfloat>(HalfBoardHeight),
                 0.0f);
    DrawPile(picture.PlayArea);
    DrawFigure(picture);
    DrawMarker(picture);
    DrawBoard();
    DrawMenuBalls();
    glPopMatrix();
}

}  // namespace kuvaro
