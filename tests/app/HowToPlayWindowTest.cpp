// "How to play" in the real program: H opens it over the game, which pauses
// until it closes; Escape, Enter and its button close it; it scrolls when
// small; its pictures are frames of the game drawn by the game's own drawing.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "game/DialogInputGuard.h"
#include "view/OffscreenFrame.h"

namespace kuvaro {
namespace {

class HowToPlayWindowTest : public ProgramFixture {
protected:
    GameTimers& timers() { return window().platform().timers(); }
    bool gameTimersStopped() {
        return !timers().isActive(GameTimer::Timer1) && !timers().isActive(GameTimer::TimerSec);
    }
    void letTheGameRun() {
        window().platform().startTimer(GameTimer::Timer1);
        window().platform().startTimer(GameTimer::TimerSec);
    }
    // The player waits for the window to come up, and past the moment in
    // which it takes no keys, then plays it.
    static void whenShown(QDialog& dialog) {
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
        QTest::qWait(static_cast<int>(DialogInputGuard::QuietMs) + 50);
    }
};

struct CloseWay {
    const char* name;
    std::function<void(QDialog&)> close;
};

void PrintTo(const CloseWay& way, std::ostream* out) {
    *out << way.name;
}

class HowToPlayClosingTest : public HowToPlayWindowTest,
                             public ::testing::WithParamInterface<CloseWay> {};

TEST_P(HowToPlayClosingTest, HPausesTheGameUntilTheWindowCloses) {
    letTheGameRun();
    bool pausedWhileOpen = false;
    QPoint offsetFromMainWindow;
    ModalCloser player([&](QDialog& dialog) {
        whenShown(dialog);
        pausedWhileOpen = state().Paused && gameTimersStopped();
        offsetFromMainWindow = dialog.frameGeometry().topLeft() - window().framePosition();
        GetParam().close(dialog);
    });
    QTest::keyClick(&window(), Qt::Key_H);
    ASSERT_EQ(player.seen().size(), 1u);
    EXPECT_EQ(player.seen()[0].className, "kuvaro::HowToPlayDialog");
    EXPECT_EQ(player.seen()[0].title, "How to play");
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_EQ(offsetFromMainWindow, QPoint(70, 70));
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(timers().isActive(GameTimer::Timer1));
    EXPECT_TRUE(timers().isActive(GameTimer::TimerSec));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HowToPlayClosingTest,
    ::testing::Values(
        CloseWay{"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        CloseWay{"Enter", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }},
        CloseWay{"Button",
                 [](QDialog& dialog) { ModalCloser::clickButton(dialog, "CloseButton"); }}),
    [](const auto& info) { return info.param.name; });

// The pause sign lists H; opened from the pause, it gives the pause back.
TEST_F(HowToPlayWindowTest, OpenedFromThePauseTheGameStaysPaused) {
    QTest::keyClick(&window(), Qt::Key_P);
    ASSERT_TRUE(state().Paused);
    ModalCloser player;
    QTest::keyClick(&window(), Qt::Key_H);
    ASSERT_EQ(player.seen().size(), 1u);
    EXPECT_TRUE(state().Paused);
    EXPECT_TRUE(gameTimersStopped());
}

TEST_F(HowToPlayWindowTest, ScrollsWhenSmall) {
    int scrollRange = 0;
    bool closeButtonShown = false;
    ModalCloser player([&](QDialog& dialog) {
        whenShown(dialog);
        dialog.resize(dialog.minimumSize());
        QTest::qWait(50);
        scrollRange = program_->HowToPlay().scrollArea()->verticalScrollBar()->maximum();
        closeButtonShown = dialog.findChild<QWidget*>("CloseButton")->isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&window(), Qt::Key_H);
    ASSERT_EQ(player.seen().size(), 1u);
    EXPECT_GT(scrollRange, 0);
    EXPECT_TRUE(closeButtonShown);
}

// Each lesson shows two different frames of the game, drawn when the window
// first opens.
TEST_F(HowToPlayWindowTest, ItsPicturesAreDrawnAtTheirPlaces) {
    ModalCloser player;
    QTest::keyClick(&window(), Qt::Key_H);
    ASSERT_EQ(player.seen().size(), 1u);
    const auto pictures = program_->HowToPlay().pictures();
    for (std::size_t lesson = 0; lesson < Lessons.size(); ++lesson) {
        const QImage& before = pictures[2 * lesson];
        const QImage& after = pictures[2 * lesson + 1];
        ASSERT_FALSE(before.isNull()) << lesson;
        EXPECT_EQ(before.size(), after.size());
        EXPECT_GE(before.width(), 150);
        EXPECT_FALSE(before == after) << lesson;
    }
}

// The largest difference of a colour channel between two pictures of one
// size beyond the one step that rounding may make: drawn into a buffer of
// another layout, the software renderer may round a channel the other way.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            for (const int d : {p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue()})
                largest = std::max(largest, std::abs(d) - 1);
        }
    }
    return largest;
}

// The lesson's frame drawn off the screen is the frame the game window shows
// for the same picture, pixel for pixel up to a rounding step, the guide too.
TEST_F(HowToPlayWindowTest, ItsFramesAreTheGamesOwnFrames) {
    const HowToPlayScene scene = PlayLesson(Lesson::RingAboutToFill);
    for (const bool guide : {false, true}) {
        window().setGuideShown(guide);
        window().requestFrame(scene.Before);
        const QImage shown = lastFrame().convertToFormat(QImage::Format_RGB32);
        window().makeCurrent();
        const QImage drawn = DrawFrameOffscreen(scene.Before, guide, deviceHeight());
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(largestDifference(drawn, shown), 0) << "guide " << guide;
    }
    window().setGuideShown(false);
    // Drawing off the screen leaves the window's frame as it was.
    window().requestFrame(scene.Before);
    const QImage before = lastFrame();
    window().makeCurrent();
    ASSERT_FALSE(DrawFrameOffscreen(scene.After, true, 64).isNull());
    window().requestFrame(scene.Before);
    EXPECT_TRUE(lastFrame() == before);
}

}  // namespace
}  // namespace kuvaro
