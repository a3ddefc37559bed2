// M in the real window: the "Sound off" sign below the board for
// about a second, nothing else of the frame changed, and the choice kept for
// the next start of the game.
#include <QImage>
#include <QTest>

#include "ProgramFixture.h"
#include "app/window/PlayerSettings.h"
#include "view/OverlayPlaces.h"

namespace kuvaro {
namespace {

class NoticeWindowTest : public ProgramFixture {
protected:
    void TearDown() override {
        PlayerSettings::Save({});
        ProgramFixture::TearDown();
    }
    QImage frameOnScreen() {
        QTest::qWait(20);
        return lastFrame();
    }
    void drawAgain() {
        QExposeEvent expose(QRegion(0, 0, window().width(), window().height()));
        QCoreApplication::sendEvent(&window(), &expose);
    }
};

// Where the notice stands, grown or shrunk by a margin.
bool inNotice(const QImage& frame, QPoint at, int margin) {
    return NoticePlace(frame.size()).adjusted(-margin, -margin, margin, margin).contains(at);
}

TEST_F(NoticeWindowTest, MShowsSoundOffForASecondOverTheBottomOfTheFrame) {
    removeFigure();
    redraw();
    const QImage before = frameOnScreen();
    QTest::keyClick(&window(), Qt::Key_M);
    holdFigureStill();
    drawAgain();
    const QImage withNotice = frameOnScreen();

    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QPoint at(x, y);
            const bool changed = withNotice.pixel(at) != before.pixel(at);
            if (inNotice(before, at, -3)) changedInside += changed;
            if (!inNotice(before, at, 3)) changedOutside += changed;
        }
    }
    EXPECT_GT(changedInside, before.width() * before.width() / 100);
    EXPECT_EQ(changedOutside, 0);

    QTest::qWait(1300);
    drawAgain();
    EXPECT_TRUE(frameOnScreen() == before);
}

// A notice's second must not reach a window that is gone.
TEST_F(NoticeWindowTest, ClosingTheWindowStopsEveryTimerTheNoticesToo) {
    QTest::keyClick(&window(), Qt::Key_M);
    ASSERT_TRUE(window().platform().timerRunning(GameTimer::TimerNotice));
    window().close();
    for (const GameTimer timer : {GameTimer::Timer1, GameTimer::TimerSec, GameTimer::TimerDemoSec,
                                  GameTimer::TimerNotice}) {
        EXPECT_FALSE(window().platform().timerRunning(timer)) << static_cast<int>(timer);
    }
}

TEST_F(NoticeWindowTest, TheNextStartKeepsTheSoundOff) {
    QTest::keyClick(&window(), Qt::Key_M);
    holdFigureStill();
    EXPECT_FALSE(window().game().choices().SoundOn);
    program_.reset();
    program_ = KuvaroProgram::start(runtime_.path());
    ASSERT_TRUE(program_);
    EXPECT_FALSE(window().game().choices().SoundOn);
}

}  // namespace
}  // namespace kuvaro
