#pragma once

#include <GL/gl.h>

namespace kuvaro {

// A cube of edge `size` centred on the origin, faces from a constant table,
// without texture coordinates.
void DrawBox(GLfloat size, GLenum type);
void SolidCube(GLdouble size);

}  // namespace kuvaro
