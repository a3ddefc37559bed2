/*
 * Checks the size, winding and normals of the cube that SolidCube draws. FeedCube draws it in
 * OpenGL's feedback mode, which returns transformed vertices as numbers in place of pixels, and
 * turns them back into object coordinates. FaceOf then matches polygons to OutwardNormals by
 * drawing order alone, so that table must keep the order in which SolidCube draws its faces. The
 * light test reads the normals indirectly, from the vertex colours.
 */
#include "view/DGlut.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "GlWindow.h"

namespace kuvaro::test {
namespace {

using Vector = std::array<double, 3>;

// The faces in the order they are drawn, by the way they face.
constexpr std::array<Vector, 6> OutwardNormals{{
    {-1, 0, 0},
    {0, 1, 0},
    {1, 0, 0},
    {0, -1, 0},
    {0, 0, 1},
    {0, 0, -1},
}};

struct FedVertex {
    Vector position;
    double brightness;
    std::array<double, 2> texCoord;
};
using Polygon = std::vector<FedVertex>;

// Draws the cube in feedback mode with identity matrices on a 100 x 100
// viewport and gives back its polygons in object coordinates. OpenGL may hand
// each quad back as two triangles; the pieces of one face follow each other.
std::vector<Polygon> FeedCube(double size) {
    glViewport(0, 0, 100, 100);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    std::vector<GLfloat> buffer(2048);
    // The buffer has to be set before feedback mode begins. Two triangles a face take 12 * (2 + 3
    // * 11) = 420 values, well within 2048.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    SolidCube(size);
    // Leaving feedback mode returns the number of values written, or a negative number if the
    // buffer overflowed. In that case the loop below does not run and the empty list is reported
    // as a failure.
    const GLint used = glRenderMode(GL_RENDER);

    std::vector<Polygon> polygons;
    for (GLint at = 0; at < used;) {
        if (buffer[at] != GL_POLYGON_TOKEN) return {};
        const int count = static_cast<int>(buffer[at + 1]);
        at += 2;
        Polygon polygon;
        // A vertex takes 11 values: x, y, z, four of colour and four of texture coordinate. Window
        // x 75 becomes 75 / 50 - 1 = 0.5, and depth 0.75 becomes 0.75 * 2 - 1 = 0.5.
        for (int v = 0; v < count; ++v, at += 11) {
            const GLfloat* f = &buffer[at];
            polygon.push_back(
                {{f[0] / 50.0 - 1.0, f[1] / 50.0 - 1.0, f[2] * 2.0 - 1.0}, f[3], {f[7], f[8]}});
        }
        polygons.push_back(polygon);
    }
    if (polygons.empty() || polygons.size() % 6 != 0) {
        ADD_FAILURE() << polygons.size() << " polygons for six faces";
        return {};
    }
    return polygons;
}

size_t FaceOf(size_t polygon, size_t polygonCount) {
    // Twelve polygons make two a face, so polygon 5 belongs to face 5 / 2 = 2. The count must be a
    // multiple of six and not zero.
    return polygon / (polygonCount / 6);
}

double Dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector Minus(const Vector& a, const Vector& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// Corners compared as a set need exact values.
Vector Rounded(const Vector& v) {
    return {std::round(v[0] * 1e3) / 1e3, std::round(v[1] * 1e3) / 1e3,
            std::round(v[2] * 1e3) / 1e3};
}

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

class SolidCubeTest : public GlTest, public ::testing::WithParamInterface<double> {};

TEST_P(SolidCubeTest, DrawsSixOutwardFacesOfTheGivenSizeWithoutTexCoords) {
    const double size = GetParam();
    const double h = size / 2;
    glTexCoord2f(0.25f, 0.75f);
    const std::vector<Polygon> polygons = FeedCube(size);
    std::array<std::set<Vector>, 6> corners;
    for (size_t p = 0; p < polygons.size(); ++p) {
        const size_t face = FaceOf(p, polygons.size());
        const Polygon& polygon = polygons[p];
        ASSERT_GE(polygon.size(), 3u);
        for (const FedVertex& vertex : polygon) {
            for (double coordinate : vertex.position)
                EXPECT_NEAR(std::abs(coordinate), h, 1e-4);
            // A vertex on the opposite face would give -h, so this settles the side, which the
            // absolute values above leave open.
            EXPECT_NEAR(Dot(vertex.position, OutwardNormals[face]), h, 1e-4) << "face " << face;
            EXPECT_FLOAT_EQ(vertex.texCoord[0], 0.25f);
            EXPECT_FLOAT_EQ(vertex.texCoord[1], 0.75f);
            corners[face].insert(Rounded(vertex.position));
        }
        // Counter-clockwise seen from outside: a front face.
        const Vector turn = Cross(Minus(polygon[1].position, polygon[0].position),
                                  Minus(polygon[2].position, polygon[1].position));
        EXPECT_GT(Dot(turn, OutwardNormals[face]), 0.0) << "face " << face;
    }
    // Two triangles of one face bring six vertices but share two corners, so the set still comes
    // to four.
    for (const std::set<Vector>& face : corners)
        EXPECT_EQ(face.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SolidCubeTest, ::testing::Values(0.5, 1.0, 1.5));

using DrawBoxLightTest = GlTest;

TEST_F(DrawBoxLightTest, EachFaceCarriesItsOutwardNormal) {
    // A light from the direction a face looks in lights that face alone.
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    for (size_t lit = 0; lit < OutwardNormals.size(); ++lit) {
        glMatrixMode(GL_MODELVIEW);
        // OpenGL transforms a light's position by the modelview matrix of the moment it is set;
        // identity keeps the direction in object coordinates.
        glLoadIdentity();
        const Vector& n = OutwardNormals[lit];
        const GLfloat direction[4] = {static_cast<GLfloat>(n[0]), static_cast<GLfloat>(n[1]),
                                      static_cast<GLfloat>(n[2]), 0.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        const std::vector<Polygon> polygons = FeedCube(1.0);
        for (size_t p = 0; p < polygons.size(); ++p) {
            const size_t k = FaceOf(p, polygons.size());
            const double brightness = polygons[p][0].brightness;
            if (k == lit) {
                // OpenGL's default light and material give a face turned to the light 0.8 diffuse
                // plus 0.04 ambient, and the others 0.04 alone.
                EXPECT_GT(brightness, 0.5) << "light " << lit;
            } else {
                EXPECT_LT(brightness, 0.1) << "light " << lit << ", face " << k;
            }
        }
    }
}

}  // namespace
}  // namespace kuvaro::test
