/*
 * Checks what SetupScene leaves behind in OpenGL: the display lists, light, switches and texture
 * filters, and a clean state when a picture cannot be read. Each test writes its own set of plain
 * pictures to a temporary directory, so a test may delete one without affecting the others.
 */
#include <GL/gl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "GlWindow.h"
#include "TestPictures.h"
#include "view/Scene.h"
#include "view/SceneLists.h"

namespace kuvaro::test {
namespace {

class SceneTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_TRUE(directory_.isValid());
        WriteScenePictures(directory_.path());
    }
    std::string directory() const { return directory_.path().toStdString() + "/"; }

    QTemporaryDir directory_;
};

// Reads back the whole bound texture, so the buffer must match the 8 by 8 pictures that
// WriteScenePictures makes; a larger texture would write past its end. The pictures are plain, so
// one texel stands for all.
Rgb FirstTexel() {
    unsigned char rgb[8 * 8 * 3] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

TEST_F(SceneTest, BuildsListsLightAndSwitches) {
    // Whatever the caller left in the modelview matrix, the light is placed
    // relative to the eye.
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(3.0f, 1.0f, -4.0f);
    SetupScene(directory());

    for (GLuint list = 1; list <= SceneListCount; ++list)
        EXPECT_TRUE(glIsList(list)) << list;
    for (GLenum capability : {GL_LIGHTING, GL_LIGHT0, GL_TEXTURE_2D, GL_DEPTH_TEST}) {
        EXPECT_TRUE(glIsEnabled(capability)) << capability;
    }
    // Neither filter is the OpenGL default, which is GL_NEAREST_MIPMAP_LINEAR for shrinking and
    // GL_LINEAR for enlarging, so both checks fail if setup does not set them.
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);
    GLfloat light[4] = {};
    // OpenGL stores the position in eye coordinates, transformed by the modelview matrix of the
    // moment. With w = -0.5, the translation above would have turned x into -0.1 + 3 * -0.5 =
    // -1.6.
    glGetLightfv(GL_LIGHT0, GL_POSITION, light);
    EXPECT_FLOAT_EQ(light[0], -0.1f);
    EXPECT_FLOAT_EQ(light[1], -0.1f);
    EXPECT_FLOAT_EQ(light[2], -1.0f);
    EXPECT_FLOAT_EQ(light[3], -0.5f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SceneTest, AcceptsDirectoryWithoutTrailingSeparator) {
    SetupScene(directory_.path().toStdString());
    EXPECT_TRUE(glIsList(AboutBallList));
}

class SceneListTest : public SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(SceneListTest, CallingListMakesItsPictureCurrent) {
    SetupScene(directory());
    const int index = GetParam();
    // Shields the modelview matrix from whatever the list does to it. The texture binding is not
    // part of the matrix stack, so it outlasts the pop and FirstTexel can read it.
    glPushMatrix();
    // List names start at 1 and the table at 0, so index 7, about.bmp, belongs to list 8.
    glCallList(static_cast<GLuint>(index + 1));
    glPopMatrix();
    EXPECT_EQ(FirstTexel(), ScenePictures[index].colour) << ScenePictures[index].name;
}

INSTANTIATE_TEST_SUITE_P(Lists, SceneListTest, ::testing::Range(0, 8));

class MissingScenePictureTest : public SceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissingScenePictureTest, FailsNamingItAndLeavesNoListOpen) {
    const char* name = ScenePictures[GetParam()].name;
    ASSERT_TRUE(QFile::remove(directory_.filePath(name)));
    try {
        SetupScene(directory());
        FAIL() << "no error without " << name;
    } catch (const PictureError& error) {
        EXPECT_EQ(error.path(), directory_.filePath(name).toStdString());
    }
    // Starts at -1 so that a query that writes nothing cannot pass for 0, the value that means no
    // list is being compiled.
    GLint openList = -1;
    glGetIntegerv(GL_LIST_INDEX, &openList);
    EXPECT_EQ(openList, 0);
    // Were a list still being compiled, this would be recorded, not done.
    glEnable(GL_BLEND);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Pictures, MissingScenePictureTest, ::testing::Range(0, 8));

}  // namespace
}  // namespace kuvaro::test
