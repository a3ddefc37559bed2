#include "view/LandingGuideDrawing.h"

#include <GL/gl.h>

#include <algorithm>

#include "view/BoardPlacement.h"
#include "view/Overlay.h"

namespace kuvaro {

namespace {

// Pale, and partly see-through: a hint laid on the board, not a block.
constexpr GLfloat GuideColour[4] = {1.0f, 0.97f, 0.8f, 0.75f};
// Half a cell: block centres stand on whole numbers.
constexpr GLfloat Half = 0.5f;

// Lines about as thick as a texel of the board picture, at any window size.
GLfloat LineWidthFor(int viewportSide) {
    return std::max(1.0f, static_cast<GLfloat>(viewportSide) / 240.0f);
}

void Edge(GLfloat x0, GLfloat y0, GLfloat x1, GLfloat y1) {
    glVertex3f(x0, y0, 0.0f);
    glVertex3f(x1, y1, 0.0f);
}

// A landing writes the figure's cells i, j = 1..5, and only those.
bool LandsOn(const FramePicture& picture, int x, int y) {
    const int i = x - picture.Guide.X;
    const int j = y - picture.Guide.Y;
    return i >= 1 && i <= 5 && j >= 1 && j <= 5 && picture.Figure.at(i, j) > 0;
}

// The outline of the cells together: an edge between two of them is left out.
void DrawLandingOutline(const FramePicture& picture) {
    glBegin(GL_LINES);
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            if (picture.Figure.at(i, j) <= 0) continue;
            const int x = picture.Guide.X + i;
            const int y = picture.Guide.Y + j;
            const auto left = static_cast<GLfloat>(x) - Half;
            const auto right = static_cast<GLfloat>(x) + Half;
            const auto bottom = static_cast<GLfloat>(y) - Half;
            const auto top = static_cast<GLfloat>(y) + Half;
            if (!LandsOn(picture, x - 1, y)) Edge(left, bottom, left, top);
            if (!LandsOn(picture, x + 1, y)) Edge(right, bottom, right, top);
            if (!LandsOn(picture, x, y - 1)) Edge(left, bottom, right, bottom);
            if (!LandsOn(picture, x, y + 1)) Edge(left, top, right, top);
        }
    }
    glEnd();
}

// One lane for each block that leads its line of flight (no block of the
// figure ahead of it), from the front of that block to the board's edge.
// The board spans 0..BoardWidth by 0..BoardHeight.
void DrawLanes(const FramePicture& picture) {
    const int dx = picture.Guide.DX;
    const int dy = picture.Guide.DY;
    const auto width = static_cast<GLfloat>(BoardWidth);
    const auto height = static_cast<GLfloat>(BoardHeight);
    glBegin(GL_LINES);
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            if (picture.Figure.at(i, j) <= 0 || picture.Figure.at(i + dx, j + dy) > 0) continue;
            const auto x = static_cast<GLfloat>(picture.FigureX + i);
            const auto y = static_cast<GLfloat>(picture.FigureY + j);
            if (dx != 0 && y >= 1.0f && y <= height) {
                const GLfloat from = std::clamp(x + Half * static_cast<GLfloat>(dx), 0.0f, width);
                Edge(from, y, dx < 0 ? 0.0f : width, y);
            } else if (dy != 0 && x >= 1.0f && x <= width) {
                const GLfloat from = std::clamp(y + Half * static_cast<GLfloat>(dy), 0.0f, height);
                Edge(x, from, x, dy < 0 ? 0.0f : height);
            }
        }
    }
    glEnd();
}

}  // namespace

void DrawLandingGuide(const FramePicture& picture) {
    if (picture.Guide.Outcome == GuideOutcome::None) return;
    const QSize viewport = ViewportSize();
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_LINE_BIT |
                 GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4fv(GuideColour);
    glLineWidth(LineWidthFor(std::min(viewport.width(), viewport.height())));
    glPushMatrix();
    glTranslatef(-static_cast<GLfloat>(HalfBoardWidth), -static_cast<GLfloat>(HalfBoardHeight),
                 0.0f);
    if (picture.Guide.Outcome == GuideOutcome::Lands) {
        DrawLandingOutline(picture);
    } else {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(2, 0x0F0F);
        DrawLanes(picture);
    }
    glPopMatrix();
    glPopAttrib();
}

}  // namespace kuvaro
