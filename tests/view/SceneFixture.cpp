/*
 * Builds the scene from freshly written pictures on top of the base fixture, and deletes its lists
 * before the base fixture is torn down, in reverse order.
 */
#include "SceneFixture.h"

#include "TestPictures.h"
#include "view/Scene.h"

namespace kuvaro::test {

void SceneFixture::SetUp() {
    GlTest::SetUp();
    ASSERT_TRUE(directory_.isValid());
    WriteScenePictures(directory_.path());
    SetupScene(directory_.path().toStdString() + "/");
    camera_.FormResize(GlWindow::Side, GlWindow::Side);
    state_.MarkerX = 12;
    state_.MarkerY = 12;
    state_.Board.set(12, 12, 1);
}

void SceneFixture::TearDown() {
    DeleteSceneLists();
    GlTest::TearDown();
}

}  // namespace kuvaro::test
