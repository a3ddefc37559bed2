// The pictures laid over a frame: an overlay shows its picture one texel to
// one pixel where it is put and nowhere else, leaves the OpenGL state, the
// depths and the frames after it as they were; the signs and the score are
// painted legibly at the size they take; the score is painted again only
// when a value changes.
#include <GL/gl.h>

#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "view/BoardPlacement.h"
#include "view/FrameDrawing.h"
#include "view/OverlayPlaces.h"
#include "view/PauseSign.h"
#include "view/ScoreDisplay.h"
#include "view/SignImages.h"

namespace kuvaro::test {
namespace {

class OverlayTest : public SceneFixture {
protected:
    void TearDown() override {
        overlay_.Release();
        SceneFixture::TearDown();
    }

    // The whole back buffer as an image, top row first.
    static QImage FrameImage() {
        QImage image(GlWindow::Side, GlWindow::Side, QImage::Format_RGBA8888);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, GlWindow::Side, GlWindow::Side, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        return image.mirrored().convertToFormat(QImage::Format_RGB32);
    }
    static std::vector<float> FrameDepths() {
        std::vector<float> depths(GlWindow::Side * GlWindow::Side);
        glReadPixels(0, 0, GlWindow::Side, GlWindow::Side, GL_DEPTH_COMPONENT, GL_FLOAT,
                     depths.data());
        return depths;
    }
    // A picture of noise, so that any texel out of place shows.
    static QImage Noise(QSize size) {
        QImage noise(size, QImage::Format_RGB32);
        QRandomGenerator generator(7);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                noise.setPixel(x, y, 0xff000000u | (generator.generate() & 0xffffffu));
        }
        return noise;
    }

    Overlay overlay_;
};

// Not a power of two on either side, as most signs are not.
TEST_F(OverlayTest, ShowsItsPictureTexelForPixelWhereItIsPutAndNothingElse) {
    DrawFrame(FramePicture::Of(state_));
    const QImage frame = FrameImage();
    const QImage picture = Noise(QSize(150, 37));
    const QRect place(QPoint(61, 233), picture.size());
    overlay_.Upload(picture);
    overlay_.DrawAt(place.topLeft());
    const QImage withOverlay = FrameImage();

    int wrong = 0;
    for (int y = 0; y < GlWindow::Side; ++y) {
        for (int x = 0; x < GlWindow::Side; ++x) {
            const QRgb wanted = place.contains(x, y) ? picture.pixel(x - place.x(), y - place.y())
                                                     : frame.pixel(x, y);
            wrong += withOverlay.pixel(x, y) != wanted;
        }
    }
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
// the next press picks from the depth buffer: an overlay changes neither.
TEST_F(OverlayTest, LeavesTheOpenGLStateAndTheDepthsAsItFoundThem) {
    DrawFrame(FramePicture::Of(state_));
    const GlSnapshot before = TakeSnapshot(FrameDepths());
    PauseSign sign;
    sign.Draw();
    ScoreDisplay score;
    score.Draw({12, 187, 40}, QSize(GlWindow::Side, GlWindow::Side));
    const GlSnapshot after = TakeSnapshot(FrameDepths());
    sign.Release();
    score.Release();
    EXPECT_TRUE(after == before);
    EXPECT_EQ(before.binding, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OverlayTest, TheFrameAfterTheSignIsTheFrameBefore) {
    PauseSign sign;
    state_.Board.set(5, 7, 1);
    state_.Figure.set(2, 2, 1);
    state_.FigureX = 3;
    state_.FigureY = 14;
    DrawFrame(FramePicture::Of(state_));
    const QImage before = FrameImage();
    sign.Draw();
    EXPECT_FALSE(FrameImage() == before);
    DrawFrame(FramePicture::Of(state_));
    EXPECT_TRUE(FrameImage() == before);
    sign.Release();
}

// Painted again for a new value or a new size, never for a frame alone.
TEST_F(OverlayTest, TheScoreIsPaintedAgainOnlyWhenAValueChanges) {
    DrawFrame(FramePicture::Of(state_));
    ScoreDisplay score;
    const QSize surface(GlWindow::Side, GlWindow::Side);
    for (int frame = 0; frame < 10; ++frame)
        score.Draw({12, 187, std::nullopt}, surface);
    EXPECT_EQ(score.picturesMade(), 1);
    score.Draw({12, 188, std::nullopt}, surface);
    score.Draw({12, 188, std::nullopt}, surface);
    score.Draw({20, 188, std::nullopt}, surface);
    score.Draw({20, 188, 40}, surface);
    EXPECT_EQ(score.picturesMade(), 4);
    score.Draw({20, 188, 40}, surface / 2);
    EXPECT_EQ(score.picturesMade(), 5);
    score.Release();
}

// Where a piece of the scene shows in the starting view: the box around the
// projections of points spread over it.
QRectF ShownAround(const std::vector<WorldPoint>& points) {
    QRectF box;
    for (const WorldPoint& p : points) {
        const WindowPoint shown = ProjectToWindow(p.x, p.y, p.z, GlWindow::Side);
        box = box.united(QRectF(shown.x, shown.y, 0.01, 0.01));
    }
    return box;
}

std::vector<WorldPoint> BallSurface(WorldPoint centre) {
    std::vector<WorldPoint> points;
    for (int a = 0; a < 36; ++a) {
        for (int b = 0; b <= 18; ++b) {
            const double theta = a * M_PI / 18, phi = b * M_PI / 18;
            points.push_back({centre.x + 1.1 * std::sin(phi) * std::cos(theta),
                              centre.y + 1.1 * std::sin(phi) * std::sin(theta),
                              centre.z + 1.1 * std::cos(phi)});
        }
    }
    return points;
}

// The notice leaves every ball and the marker's area in sight (the marker at
// its start, its ring at distance 2 and the blocks' height); the pause sign,
// shown only while paused, leaves the balls.
TEST_F(OverlayTest, TheNoticeAndThePauseSignLeaveTheBallsAndTheMarkersAreaInSight) {
    const QSize viewport(GlWindow::Side, GlWindow::Side);
    std::vector<QRectF> balls;
    for (const MenuBall ball : {MenuBall::About, MenuBall::Exit, MenuBall::NewGame, MenuBall::Demo})
        balls.push_back(ShownAround(BallSurface(MenuBallCentre(ball))));
    for (const QRectF& ball : balls)
        ASSERT_GT(ball.width(), GlWindow::Side / 20) << "each ball shows in the starting view";
    std::vector<WorldPoint> ring;
    for (const double x : {10.0 - 0.8, 14.0 + 0.8}) {
        for (const double y : {10.0 - 0.8, 14.0 + 0.8}) {
            for (const double z : {0.0, 0.825})
                ring.push_back(BoardToWorld(x, y, z));
        }
    }
    const QRectF markersArea = ShownAround(ring);
    const QRect notice = NoticePlace(viewport);
    for (const QRectF& ball : balls)
        EXPECT_FALSE(ball.intersects(notice));
    EXPECT_FALSE(markersArea.intersects(notice));
    for (const QRectF& ball : balls)
        EXPECT_FALSE(ball.intersects(PauseSignPlace(viewport)));
}

// Surfaces the game draws on, in device pixels: windows from the smallest the
// game expects up to one at twice the scale, and full screens of several
// shapes, the board's square in their middle.
struct SurfaceCase {
    const char* name;
    QSize surface;
    bool fullScreen;
};

void PrintTo(const SurfaceCase& c, std::ostream* out) {
    *out << c.name;
}

class ScorePlaceTest : public SceneFixture, public ::testing::WithParamInterface<SurfaceCase> {
protected:
    // Where a world point shows on the surface, with the camera set for it as
    // the window sets it.
    QPointF shownAt(const WorldPoint& p) {
        const WindowPoint shown = ProjectToWindow(p.x, p.y, p.z, GetParam().surface.height());
        return {shown.x, shown.y};
    }
};

// Every cell of the play area, where figures fly in and the pile lies: its
// middle on the board and the top of a block standing there, and the board's
// own edges; and the four balls. The score stands clear of all of them, on
// the surface, tall enough to be read.
TEST_P(ScorePlaceTest, TheScoreCoversNoneOfTheBoard) {
    const QSize surface = GetParam().surface;
    if (GetParam().fullScreen) {
        camera_.FormResizeCentred(surface.width(), surface.height());
    } else {
        camera_.FormResize(surface.width(), surface.height());
    }
    const QRect place = ScorePlace(surface);
    ASSERT_TRUE(QRect(QPoint(0, 0), surface).contains(place)) << "on the surface";
    EXPECT_GE(place.height(), 10) << "tall enough to read";
    const QRectF score(place);

    int covered = 0;
    for (int x = 1; x <= BoardWidth; ++x) {
        for (int y = 1; y <= BoardHeight; ++y) {
            for (const double z : {0.0, 0.825})
                covered += score.contains(shownAt(BoardToWorld(x, y, z)));
        }
    }
    for (int along = 0; along <= BoardWidth; ++along) {
        for (const WorldPoint& edge :
             {BoardToWorld(along, 0, 0), BoardToWorld(along, BoardHeight, 0),
              BoardToWorld(0, along, 0), BoardToWorld(BoardWidth, along, 0)})
            covered += score.contains(shownAt(edge));
    }
    EXPECT_EQ(covered, 0) << "points of the board under the score at " << place.x() << ", "
                          << place.y() << ", " << place.width() << " x " << place.height();
    for (const MenuBall ball :
         {MenuBall::About, MenuBall::Exit, MenuBall::NewGame, MenuBall::Demo}) {
        for (const WorldPoint& point : BallSurface(MenuBallCentre(ball)))
            ASSERT_FALSE(score.contains(shownAt(point)));
    }
    if (GetParam().fullScreen && surface.width() > surface.height()) {
        const int band = (surface.width() - surface.height()) / 2;
        EXPECT_LE(place.right(), band) << "in the band beside the board";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, ScorePlaceTest,
    ::testing::Values(SurfaceCase{"SmallestWindow", {300, 300}, false},
                      SurfaceCase{"Window", {396, 396}, false},
                      SurfaceCase{"WindowAtTwiceTheScale", {792, 792}, false},
                      SurfaceCase{"FullScreen4By3", {1024, 768}, true},
                      SurfaceCase{"FullScreen5By4", {1280, 1024}, true},
                      SurfaceCase{"FullScreen16By9", {1920, 1080}, true},
                      SurfaceCase{"FullScreen16By9AtTwiceTheScale", {3840, 2160}, true},
                      SurfaceCase{"FullScreenSquare", {1200, 1200}, true},
                      SurfaceCase{"FullScreenUpright", {768, 1024}, true}),
    [](const ::testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.name); });

// The first start's hint, which the player did not ask for, on windows of
// the sizes the game takes at several scales (1, 1.25, 1.5, 1.75 and 2 times
// its own 396 pixels, and odd sizes between) and on full screens: it stands
// clear of the board, its rim included, as the camera projects it.
class HintPlaceTest : public SceneFixture, public ::testing::WithParamInterface<SurfaceCase> {
protected:
    // The box around the board's four corners as the camera projects them.
    QRectF boardShown() {
        double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (const int x : {0, BoardWidth}) {
            for (const int y : {0, BoardHeight}) {
                const WorldPoint p = BoardToWorld(x, y, 0.0);
                const WindowPoint shown =
                    ProjectToWindow(p.x, p.y, p.z, GetParam().surface.height());
                left = std::min(left, shown.x);
                right = std::max(right, shown.x);
                top = std::min(top, shown.y);
                bottom = std::max(bottom, shown.y);
            }
        }
        return {QPointF(left, top), QPointF(right, bottom)};
    }
};

TEST_P(HintPlaceTest, TheHintCoversNoneOfTheBoardNorItsRim) {
    const QSize surface = GetParam().surface;
    if (GetParam().fullScreen) {
        camera_.FormResizeCentred(surface.width(), surface.height());
    } else {
        camera_.FormResize(surface.width(), surface.height());
    }
    std::array<GLint, 4> gl{};
    glGetIntegerv(GL_VIEWPORT, gl.data());
    const QRect viewport(gl[0], surface.height() - gl[1] - gl[3], gl[2], gl[3]);
    const QRectF board = boardShown();
    const QRect hint = HintPlace(viewport.size()).translated(viewport.topLeft());

    EXPECT_TRUE(viewport.contains(hint)) << "on the board's viewport";
    EXPECT_GE(hint.height(), qRound(0.06 * viewport.height())) << "tall enough to read";
    EXPECT_GE(hint.top(), board.bottom())
        << "the hint's top row " << hint.top() << ", the board's edge " << board.bottom();
    EXPECT_FALSE(QRectF(hint).intersects(board));
    // The place is found from where the board shows, as projected here.
    const QRectF reckoned = BoardInStartingView(viewport.size()).translated(viewport.topLeft());
    for (const auto& [found, projected] :
         {std::pair{reckoned.left(), board.left()}, std::pair{reckoned.right(), board.right()},
          std::pair{reckoned.top(), board.top()}, std::pair{reckoned.bottom(), board.bottom()}})
        EXPECT_NEAR(found, projected, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, HintPlaceTest,
    ::testing::Values(SurfaceCase{"SmallestWindow", {300, 300}, false},
                      SurfaceCase{"SmallestWindowOdd", {301, 301}, false},
                      SurfaceCase{"Window", {396, 396}, false},
                      SurfaceCase{"WindowOdd", {397, 397}, false},
                      SurfaceCase{"WindowAtScale1_25", {495, 495}, false},
                      SurfaceCase{"WindowAtScale1_5", {594, 594}, false},
                      SurfaceCase{"WindowAtScale1_75", {693, 693}, false},
                      SurfaceCase{"WindowAtTwiceTheScale", {792, 792}, false},
                      SurfaceCase{"LargeWindowOdd", {1001, 1001}, false},
                      SurfaceCase{"FullScreen4By3", {1024, 768}, true},
                      SurfaceCase{"FullScreen16By9", {1920, 1080}, true},
                      SurfaceCase{"FullScreen16By9AtTwiceTheScale", {3840, 2160}, true},
                      SurfaceCase{"FullScreenUpright", {768, 1024}, true},
                      SurfaceCase{"FullScreenUprightOdd", {767, 1023}, true}),
    [](const ::testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.name); });

TEST(ScoreLineTest, TellsTheBonusTheTimeAndTheBestWhenKnown) {
    EXPECT_EQ(ScoreLine({12, 187, std::nullopt}), "Bonus 12   Time 3:07");
    EXPECT_EQ(ScoreLine({0, 4500, 40}), "Bonus 0   Time 75:00   Best 40");
}

// The darkness of the letters on the light panel, along one row.
struct Ink {
    int dark = 0;
    int light = 0;
};

Ink InkAlongRow(const QImage& image, int y, int from, int to) {
    Ink ink;
    for (int x = from; x < to; ++x) {
        const int lightness = image.pixelColor(x, y).lightness();
        ink.dark += lightness < 80;
        ink.light += lightness > 200;
    }
    return ink;
}

// At the smallest window the game expects (300 pixels) the key lines are
// letters of a size one reads without effort; at twice the scale, twice as
// large. The word "Paused" stands across the top, the keys below it.
TEST(PauseSignImageTest, TitleAndKeysAreLegibleFromTheSmallestWindowUp) {
    const QSize smallest = PauseSignPlace(QSize(300, 300)).size();
    EXPECT_GE(PauseSignKeyFontPixels(smallest), 12);
    const QSize doubled = PauseSignPlace(QSize(600, 600)).size();
    EXPECT_GE(PauseSignKeyFontPixels(doubled), 2 * PauseSignKeyFontPixels(smallest) - 2);

    const QImage sign = PaintPauseSign(smallest);
    ASSERT_EQ(sign.size(), smallest);
    const Ink title = InkAlongRow(sign, sign.height() * 17 / 100, 0, sign.width());
    EXPECT_GT(title.dark, sign.width() / 8) << "the word";
    int rowsWithLetters = 0;
    for (int y = sign.height() * 35 / 100; y < sign.height() * 95 / 100; ++y)
        rowsWithLetters += InkAlongRow(sign, y, 0, sign.width()).dark > 4;
    EXPECT_GT(rowsWithLetters, sign.height() / 5) << "the key lines";
}

// With a gamepad plugged in the sign lists the pad's buttons, in letters as
// large as the keyboard's, and still within its band.
TEST(PauseSignImageTest, ThePadsButtonsFitTheSignAsLargeAsTheKeys) {
    for (const int side : {300, 600, 1200}) {
        const QSize size = PauseSignPlace(QSize(side, side)).size();
        EXPECT_GE(PauseSignKeyFontPixels(size, PauseSignKeys::Gamepad),
                  PauseSignKeyFontPixels(size, PauseSignKeys::Keyboard))
            << side;
    }
    const QSize smallest = PauseSignPlace(QSize(300, 300)).size();
    const QImage padSign = PaintPauseSign(smallest, PauseSignKeys::Gamepad);
    ASSERT_EQ(padSign.size(), smallest);
    EXPECT_FALSE(padSign == PaintPauseSign(smallest, PauseSignKeys::Keyboard));
}

TEST(SignImagesTest, WordAndLineSignsCarryTheirLetters) {
    const QImage notice = PaintWordSign(QStringLiteral("Sound off"), QSize(102, 24));
    const Ink across = InkAlongRow(notice, notice.height() / 2, 4, notice.width() - 4);
    EXPECT_GT(across.dark, notice.width() / 10);
    EXPECT_GT(across.light, notice.width() / 4);
    // Above the board in the smallest window: one thin line, its letters
    // spaced along the strip.
    const QImage score = PaintScore({12, 187, 40}, ScorePlace(QSize(300, 300)).size());
    EXPECT_GT(InkAlongRow(score, score.height() / 2, 0, score.width()).dark, score.width() / 20);
    // Beside the board, the lines one under the other.
    const QImage stacked = PaintScore({12, 187, 40}, ScorePlace(QSize(1024, 768)).size());
    for (const int row : {0, 1, 2}) {
        const int y = stacked.height() * (2 * row + 1) / 6;
        EXPECT_GT(InkAlongRow(stacked, y, 0, stacked.width()).dark, stacked.width() / 10) << row;
    }
}

}  // namespace
}  // namespace kuvaro::test
