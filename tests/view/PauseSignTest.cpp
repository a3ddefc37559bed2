// The signs laid over a frame: where an overlay shows, that it leaves the
// frame around it, the OpenGL state and the frames after it as they were, and
// the "Paused" sign the game paints for itself.
#include <GL/gl.h>

#include <QImage>
#include <array>
#include <vector>

#include "SceneFixture.h"
#include "TestPictures.h"
#include "view/FrameDrawing.h"
#include "view/PauseSign.h"
#include "view/SignImages.h"

namespace kuvaro::test {
namespace {

constexpr Rgb SignColour = {255, 128, 0};
// Where the pause sign stands: across the middle of the viewport.
const QRectF SignPlace(-0.6, -0.15, 1.2, 0.3);

class OverlayTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        QImage solid(16, 4, QImage::Format_RGB32);
        solid.fill(QColor(SignColour[0], SignColour[1], SignColour[2]));
        overlay_.Upload(solid);
    }
    void TearDown() override {
        overlay_.Release();
        SceneFixture::TearDown();
    }

    // The whole back buffer, bottom row first.
    static std::vector<Rgb> FramePixels() {
        std::vector<unsigned char> bytes(GlWindow::Side * GlWindow::Side * 3);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, GlWindow::Side, GlWindow::Side, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
        std::vector<Rgb> pixels(bytes.size() / 3);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
        return pixels;
    }
    static std::vector<float> FrameDepths() {
        std::vector<float> depths(GlWindow::Side * GlWindow::Side);
        glReadPixels(0, 0, GlWindow::Side, GlWindow::Side, GL_DEPTH_COMPONENT, GL_FLOAT,
                     depths.data());
        return depths;
    }

    Overlay overlay_;
};

// The sign spans 0.2 to 0.8 of the width and 0.425 to 0.575 of the height;
// pixels on its edges may go either way.
enum class Region { Sign, Outside, Edge };

Region RegionOf(int x, int y) {
    const double side = GlWindow::Side;
    const double left = 0.2 * side, right = 0.8 * side;
    const double bottom = 0.425 * side, top = 0.575 * side;
    const double cx = x + 0.5, cy = y + 0.5;
    if (cx > left + 1 && cx < right - 1 && cy > bottom + 1 && cy < top - 1) return Region::Sign;
    if (cx < left - 1 || cx > right + 1 || cy < bottom - 1 || cy > top + 1) return Region::Outside;
    return Region::Edge;
}

TEST_F(OverlayTest, CoversItsPlaceInTheFrameAndNothingElse) {
    DrawFrame(FramePicture::Of(state_));
    const std::vector<Rgb> frame = FramePixels();
    overlay_.Draw(SignPlace);
    const std::vector<Rgb> withSign = FramePixels();
    int signPixels = 0, wrong = 0;
    for (int y = 0; y < GlWindow::Side; ++y) {
        for (int x = 0; x < GlWindow::Side; ++x) {
            const size_t at = static_cast<size_t>(y) * GlWindow::Side + x;
            switch (RegionOf(x, y)) {
                case Region::Sign:
                    ++signPixels;
                    wrong += withSign[at] != SignColour;
                    break;
                case Region::Outside:
                    wrong += withSign[at] != frame[at];
                    break;
                case Region::Edge:
                    break;
            }
        }
    }
    EXPECT_GT(signPixels, 0);
    EXPECT_EQ(wrong, 0);
}

struct GlSnapshot {
    std::array<GLdouble, 16> modelview{}, projection{};
    GLint matrixMode = 0, binding = -1, environment = 0;
    std::array<GLboolean, 5> switches{};
    std::array<GLfloat, 4> colour{}, normal{}, texCoord{};
    std::vector<float> depths;
    bool operator==(const GlSnapshot&) const = default;
};

GlSnapshot TakeSnapshot(const std::vector<float>& depths) {
    GlSnapshot s;
    glGetDoublev(GL_MODELVIEW_MATRIX, s.modelview.data());
    glGetDoublev(GL_PROJECTION_MATRIX, s.projection.data());
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.binding);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.environment);
    const GLenum switches[] = {GL_LIGHTING, GL_LIGHT0, GL_TEXTURE_2D, GL_DEPTH_TEST, GL_BLEND};
    for (size_t i = 0; i < s.switches.size(); ++i)
        s.switches[i] = glIsEnabled(switches[i]);
    glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
    glGetFloatv(GL_CURRENT_NORMAL, s.normal.data());
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, s.texCoord.data());
    s.depths = depths;
    return s;
}

// The marker takes the texture coordinate that the frame before left, and
// the next press picks from the depth buffer: the sign changes neither.
TEST_F(OverlayTest, LeavesTheOpenGLStateAndTheDepthsAsItFoundThem) {
    DrawFrame(FramePicture::Of(state_));
    const GlSnapshot before = TakeSnapshot(FrameDepths());
    overlay_.Draw(SignPlace);
    const GlSnapshot after = TakeSnapshot(FrameDepths());
    EXPECT_TRUE(after == before);
    EXPECT_EQ(before.binding, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OverlayTest, TheFrameAfterTheSignIsTheFrameBefore) {
    PauseSign sign;
    sign.Load();
    state_.Board.set(5, 7, 1);
    state_.Figure.set(2, 2, 1);
    state_.FigureX = 3;
    state_.FigureY = 14;
    DrawFrame(FramePicture::Of(state_));
    const std::vector<Rgb> before = FramePixels();
    sign.Draw();
    EXPECT_FALSE(FramePixels() == before);
    DrawFrame(FramePicture::Of(state_));
    EXPECT_TRUE(FramePixels() == before);
    sign.Release();
}

// The sign is drawn four times as wide as high; its word must be there and
// readable: dark letters across the middle of a light panel. Painted by the
// game itself, it must not depend on anything beside the program.
TEST(PauseSignImageTest, ShowsItsWordOnALightPanel) {
    const QImage sign = PaintPauseSign();
    ASSERT_FALSE(sign.isNull());
    EXPECT_EQ(sign.width(), 4 * sign.height());
    int light = 0, dark = 0;
    const int middle = sign.height() / 2;
    for (int x = sign.width() / 8; x < sign.width() * 7 / 8; ++x) {
        const int lightness = sign.pixelColor(x, middle).lightness();
        light += lightness > 200;
        dark += lightness < 60;
    }
    const int across = sign.width() * 3 / 4;
    EXPECT_GT(dark, across / 8) << "letters";
    EXPECT_GT(light, across / 4) << "panel";
}

}  // namespace
}  // namespace kuvaro::test
