#include "view/Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <memory>
#include <new>

#include "view/DGlut.h"
#include "view/SceneLists.h"

namespace kuvaro {

namespace {

struct QuadricDeleter {
    void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};
using Quadric = std::unique_ptr<GLUquadric, QuadricDeleter>;

// Closes the list being compiled however its building ends: a picture that
// fails must not leave later OpenGL commands being recorded instead of run.
class ListCompilation {
public:
    explicit ListCompilation(GLuint list) { glNewList(list, GL_COMPILE); }
    ~ListCompilation() { glEndList(); }
    ListCompilation(const ListCompilation&) = delete;
    ListCompilation& operator=(const ListCompilation&) = delete;
};

void DrawBlockSphere(GLUquadric* quadric) {
    gluSphere(quadric, 0.8, 10, 8);
}

void DrawMarkerBlock(GLUquadric*) {
    glScalef(1.0f, 1.0f, 0.5f);
    SolidCube(0.5);
}

// The tilt decides which part of a ball's picture faces the player.
void DrawBallTiltedBy40(GLUquadric* quadric) {
    glRotatef(-40.0f, 0.1f, 0.0f, 0.0f);
    gluSphere(quadric, 1.1, 15, 15);
}

void DrawBallTiltedBy100(GLUquadric* quadric) {
    glRotatef(-100.0f, 0.1f, 0.0f, 0.0f);
    gluSphere(quadric, 1.1, 15, 15);
}

struct ListRecipe {
    GLuint list;
    const char* picture;
    void (*drawShape)(GLUquadric*);
};

constexpr std::array<ListRecipe, SceneListCount> ListRecipes{{
    {FigureBlockList, "bool1.bmp", DrawBlockSphere},
    {PileBlockList, "bool2.bmp", DrawBlockSphere},
    {SpareBlockList, "bool3.bmp", DrawBlockSphere},
    {MarkerList, "pole.bmp", DrawMarkerBlock},
    {NewGameBallList, "next.bmp", DrawBallTiltedBy40},
    {DemoBallList, "demo.bmp", DrawBallTiltedBy40},
    {ExitBallList, "exit.bmp", DrawBallTiltedBy100},
    {AboutBallList, "about.bmp", DrawBallTiltedBy100},
}};

std::string WithTrailingSeparator(const std::string& directory) {
    if (directory.empty() || directory.back() == '/') return directory;
    return directory + '/';
}

// Placed through the identity, the light is fixed to the eye, just behind the
// viewer, and turns with the camera.
void PlaceLight() {
    static constexpr GLfloat position[] = {-0.1f, -0.1f, -1.0f, -0.5f};
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glPopMatrix();
}

Quadric NewTexturedQuadric() {
    Quadric quadric(gluNewQuadric());
    if (!quadric) throw std::bad_alloc();
    gluQuadricTexture(quadric.get(), GL_TRUE);
    return quadric;
}

void CompileList(const ListRecipe& recipe, const std::string& directory, GLUquadric* quadric) {
    ListCompilation compilation(recipe.list);
    LoadTexture(directory + recipe.picture);
    recipe.drawShape(quadric);
}

// The quadric lives only while the lists are compiled: they keep the sphere
// geometry, and it is freed whether or not every picture could be read.
void CompileSceneLists(const std::string& pictureDirectory) {
    const Quadric quadric = NewTexturedQuadric();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    for (const ListRecipe& recipe : ListRecipes) {
        CompileList(recipe, pictureDirectory, quadric.get());
    }
}

}  // namespace

void SetupScene(const std::string& directory) {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    PlaceLight();
    CompileSceneLists(WithTrailingSeparator(directory));
    glEnable(GL_DEPTH_TEST);
}

void DeleteSceneLists() {
    glDeleteLists(1, SceneListCount);
}

}  // namespace kuvaro
