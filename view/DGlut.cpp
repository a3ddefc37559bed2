#include "view/DGlut.h"

namespace kuvaro {

namespace {

constexpr GLfloat FaceNormals[6][3] = {
    {-1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
    {0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f},
};

constexpr int FaceCorners[6][4] = {
    {0, 1, 2, 3}, {3, 2, 6, 7}, {7, 6, 5, 4}, {4, 5, 1, 0}, {5, 6, 2, 1}, {7, 4, 0, 3},
};

}  // namespace

void DrawBox(GLfloat size, GLenum type) {
    const GLfloat h = size / 2;
    const GLfloat corners[8][3] = {
        {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h},
        {h, -h, -h},  {h, -h, h},  {h, h, h},  {h, h, -h},
    };
    // No texture coordinates: every corner takes whatever coordinate is
    // current, so the marker shows a single texel of its picture.
    for (int face = 0; face < 6; ++face) {
        glBegin(type);
        glNormal3fv(FaceNormals[face]);
        for (int corner : FaceCorners[face])
            glVertex3fv(corners[corner]);
        glEnd();
    }
}

void SolidCube(GLdouble size) {
    DrawBox(static_cast<GLfloat>(size), GL_QUADS);
}

}  // namespace kuvaro
