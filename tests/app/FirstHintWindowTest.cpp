// The first start's hint in the real window: with no choices file yet, the
// sign below the board says which keys show the keys and how to play for
// about five seconds, and never again; a returning player never sees it.
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "ProgramFixture.h"
#include "app/window/PlayerSettings.h"
#include "view/BoardPlacement.h"
#include "view/FrameDrawing.h"
#include "view/NoticeSign.h"
#include "view/OverlayPlaces.h"
#include "view/Picking.h"
#include "view/SignImages.h"

namespace kuvaro {
namespace {

class FirstStartTest : public ProgramFixture {
protected:
    void SetUp() override {
        QFile::remove(PlayerSettings::FilePath());
        ASSERT_FALSE(PlayerSettings::FileExists());
        started_.start();
        ProgramFixture::SetUp();
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        PlayerSettings::Save({});
    }
    QElapsedTimer started_;
};

TEST_F(FirstStartTest, TheHintStandsForAboutFiveSecondsAndNeverAgain) {
    EXPECT_EQ(window().notice(), Notice::FirstHint);
    EXPECT_TRUE(PlayerSettings::FileExists());
    removeFigure();
    const QImage frame = drawnFrame();
    const QRect place = HintPlace(frame.size());
    const QImage painted = PaintWordSign(NoticeText(Notice::FirstHint), place.size())
                               .convertToFormat(QImage::Format_RGB888);
    EXPECT_TRUE(frame.copy(place) == painted);

    ASSERT_TRUE(QTest::qWaitFor([this] { return window().notice() == Notice::None; }, 7000));
    EXPECT_GE(started_.elapsed(), 4500);
    EXPECT_LE(started_.elapsed(), 6500);
    const QImage after = drawnFrame();
    DrawFrame(FramePicture::Of(state()));
    EXPECT_TRUE(lastFrame() == after) << "more than the rules' frame after the hint";

    program_.reset();
    program_ = KuvaroProgram::start(runtime_.path());
    ASSERT_TRUE(program_);
    EXPECT_EQ(window().notice(), Notice::None);
}

// The box around the board's four corners, rim included, as the window's
// camera projects them: device pixels, y downward.
QRectF BoardOnScreen(TfrmGL& window, int deviceHeight) {
    window.makeCurrent();
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const int x : {0, BoardWidth}) {
        for (const int y : {0, BoardHeight}) {
            const WorldPoint corner = BoardToWorld(x, y, 0.0);
            const WindowPoint shown = ProjectToWindow(corner.x, corner.y, corner.z, deviceHeight);
            left = std::min(left, shown.x);
            right = std::max(right, shown.x);
            top = std::min(top, shown.y);
            bottom = std::max(bottom, shown.y);
        }
    }
    return {QPointF(left, top), QPointF(right, bottom)};
}

// The hint was never asked for, so it leaves the whole board in sight: at
// several window sizes, and at other scales too (tests/app/CMakeLists.txt
// runs it at 1.5 and 2 times), not one pixel of the board changes with it.
TEST_F(FirstStartTest, TheHintLeavesEveryPixelOfTheBoardInSight) {
    window().platform().stopTimer(GameTimer::TimerNotice);
    removeFigure();
    for (const int side : {300, 396, 457}) {
        window().resize(side, side);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().height() == side; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().width() == side; }));
        QTest::qWait(50);
        window().showNotice(Notice::FirstHint);
        const QImage withHint = drawnFrame();
        window().showNotice(Notice::None);
        const QImage without = drawnFrame();
        const QRectF board = BoardOnScreen(window(), deviceHeight());

        int changedOnBoard = 0, changed = 0;
        for (int y = 0; y < withHint.height(); ++y) {
            for (int x = 0; x < withHint.width(); ++x) {
                if (withHint.pixel(x, y) == without.pixel(x, y)) continue;
                ++changed;
                changedOnBoard += board.contains(x + 0.5, y + 0.5);
            }
        }
        EXPECT_GT(changed, withHint.width()) << "the hint shows at " << side;
        EXPECT_EQ(changedOnBoard, 0) << "pixels of the board under the hint at " << side
                                     << " (board down to " << board.bottom() << ")";
    }
}

TEST_F(ProgramFixture, AReturningPlayerSeesNoHint) {
    EXPECT_EQ(window().notice(), Notice::None);
    EXPECT_FALSE(window().platform().timerRunning(GameTimer::TimerNotice));
}

}  // namespace
}  // namespace kuvaro
