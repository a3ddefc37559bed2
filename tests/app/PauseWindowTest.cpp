// The pause and the ball keys in the real window: P and the frames it holds,
// the sign in the frame read back, Ctrl+N, F1 and Ctrl+Q, and the pause that
// comes when another program takes the focus.
#include <GL/gl.h>

#include <QCoreApplication>
#include <QDir>
#include <QExposeEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTest>

#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "game/MenuCommands.h"
#include "results/dialogs/ResultsDialog.h"
#include "texts/Translations.h"
#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {
namespace {

class PauseWindowTest : public ProgramFixture {
protected:
    GameTimers& timers() { return window().platform().timers(); }
    bool anyTimerRunning() {
        return timers().isActive(GameTimer::Timer1) || timers().isActive(GameTimer::TimerSec) ||
               timers().isActive(GameTimer::TimerDemoSec);
    }
    // The fixture holds the figure still; here the game runs as it does for a player.
    void letTheGameRun() {
        window().platform().startTimer(GameTimer::Timer1);
        window().platform().startTimer(GameTimer::TimerSec);
    }

    QImage frameNow() { return drawnFrame(); }
};

TEST_F(PauseWindowTest, PHoldsTheFrameForASecondThenAnyKeyPlaysOn) {
    letTheGameRun();
    QTest::keyClick(&window(), Qt::Key_P);
    ASSERT_TRUE(state().Paused);
    EXPECT_FALSE(anyTimerRunning());
    const int32_t steps = state().StepCount;
    const int32_t seconds = state().GameSeconds;
    const QImage first = frameNow();
    QTest::qWait(1000);
    EXPECT_TRUE(frameNow() == first);
    EXPECT_EQ(state().StepCount, steps);
    EXPECT_EQ(state().GameSeconds, seconds);

    QTest::keyClick(&window(), Qt::Key_A);
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().StepCount > steps; }, 1000));
}

// The sign's colours, as the picture program paints them.
bool isPanel(QColor c) {
    return std::abs(c.red() - 255) <= 8 && std::abs(c.green() - 244) <= 8 &&
           std::abs(c.blue() - 214) <= 8;
}
bool isInk(QColor c) {
    return c.red() <= 48 && c.green() <= 52 && c.blue() <= 70;
}

// Where the sign stands in a frame (y downward, as the image is); two pixels
// either side of its edges are left out.
struct SignArea {
    QRect inside, outside;
};

SignArea signAreaOf(const QImage& frame) {
    const QRect sign = PauseSignPlace(frame.size());
    return {sign.adjusted(2, 2, -2, -2), sign.adjusted(-2, -2, 2, 2)};
}

TEST_F(PauseWindowTest, TheSignShowsInTheFrameOnlyWhilePaused) {
    removeFigure();
    const QImage before = frameNow();
    QTest::keyClick(&window(), Qt::Key_Pause);
    ASSERT_TRUE(state().Paused);
    const QImage paused = frameNow();

    const SignArea area = signAreaOf(paused);
    int panel = 0, ink = 0, changedOutside = 0;
    for (int y = 0; y < paused.height(); ++y) {
        for (int x = 0; x < paused.width(); ++x) {
            const QPoint at(x, y);
            if (area.inside.contains(at)) {
                panel += isPanel(paused.pixelColor(at));
                ink += isInk(paused.pixelColor(at));
            } else if (!area.outside.contains(at)) {
                changedOutside += paused.pixel(at) != before.pixel(at);
            }
        }
    }
    const int signPixels = area.inside.width() * area.inside.height();
    EXPECT_GT(panel, signPixels / 3);
    EXPECT_GT(ink, signPixels / 20);
    EXPECT_EQ(changedOutside, 0);

    // Resumed, the frame is again exactly the frame without a pause.
    QTest::keyClick(&window(), Qt::Key_Space);
    holdFigureStill();
    EXPECT_TRUE(frameNow() == before);
}

// The sign is painted at the size it takes on the screen and shown texel for
// pixel: what the window shows is what was painted, at the smallest window
// the game expects (300 pixels a side) as at any other. Run at twice the
// scale too (app_window_tests_at_scale_2), where the window has twice the
// pixels and the letters twice the size.
TEST_F(PauseWindowTest, TheSignOnScreenIsTheSignAsPaintedAtTheSmallestWindow) {
    window().resize(300, 300);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window().height() == 300; }));
    QTest::qWait(50);
    QTest::keyClick(&window(), Qt::Key_P);
    ASSERT_TRUE(state().Paused);
    const QImage paused = frameNow();
    ASSERT_EQ(paused.width(), qRound(300 * window().devicePixelRatio()));
    const QRect place = PauseSignPlace(paused.size());
    const QImage painted = PaintPauseSign(place.size()).convertToFormat(QImage::Format_RGB888);
    EXPECT_TRUE(paused.copy(place) == painted);
    EXPECT_GE(PauseSignKeyFontPixels(place.size()), qRound(12 * window().devicePixelRatio()));
}

// In the player's language the sign on screen is the German one as painted,
// not the English.
// English again for the next test, whatever happens in this one.
class TranslatedPauseWindowTest : public PauseWindowTest {
protected:
    void TearDown() override {
        Translations::Unload();
        PauseWindowTest::TearDown();
    }
};

TEST_F(TranslatedPauseWindowTest, TheSignSpeaksThePlayersLanguage) {
    ASSERT_TRUE(Translations::Load("de"));
    Translations::Install();
    QTest::keyClick(&window(), Qt::Key_P);
    ASSERT_TRUE(state().Paused);
    const QImage paused = frameNow();
    const QRect place = PauseSignPlace(paused.size());
    const QImage german = PaintPauseSign(place.size()).convertToFormat(QImage::Format_RGB888);
    Translations::Unload();
    const QImage inEnglish = PaintPauseSign(place.size()).convertToFormat(QImage::Format_RGB888);
    EXPECT_TRUE(paused.copy(place) == german);
    EXPECT_FALSE(german == inEnglish);
}

TEST_F(PauseWindowTest, ADragWhilePausedTurnsTheViewAndRedraws) {
    QTest::keyClick(&window(), Qt::Key_P);
    const QImage before = frameNow();
    const float angle = window().camera().CameraAngle;
    QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 200));
    QTest::mouseMove(&window(), QPoint(140, 200));
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(140, 200));
    EXPECT_NE(window().camera().CameraAngle, angle);
    EXPECT_TRUE(state().Paused);
    EXPECT_FALSE(anyTimerRunning());
    EXPECT_FALSE(frameNow() == before);
}

TEST_F(PauseWindowTest, CtrlNStartsANewGame) {
    state().Board.set(5, 5, 1);
    state().Bonus = 7;
    QTest::keyClick(&window(), Qt::Key_N, Qt::ControlModifier);
    holdFigureStill();
    EXPECT_EQ(playAreaBlockCount(state()), 1);
    EXPECT_EQ(state().Board.at(10, 12), 1);
    EXPECT_EQ(state().Bonus, 0);
}

TEST_F(PauseWindowTest, NWithoutCtrlIsJustAKey) {
    state().Board.set(5, 5, 1);
    QTest::keyClick(&window(), Qt::Key_N);
    holdFigureStill();
    EXPECT_EQ(playAreaBlockCount(state()), 2);
}

TEST_F(PauseWindowTest, F1OpensTheAboutDialogModally) {
    ModalCloser closer;
    QTest::keyClick(&window(), Qt::Key_F1);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].className, "kuvaro::TFormA");
    EXPECT_TRUE(timers().isActive(GameTimer::Timer1));
}

// The About ball clicked during a pause: under the dialog, even when the
// window is exposed again while the dialog is open, the frame is the game's
// without the sign, and the clock runs.
TEST_F(PauseWindowTest, TheAboutBallOpensItsDialogOverTheBoardWithoutTheSign) {
    removeFigure();
    window().platform().startTimer(GameTimer::TimerSec);  // the figure stays still
    const QImage unpaused = frameNow();
    QTest::keyClick(&window(), Qt::Key_P);
    ASSERT_TRUE(state().Paused);
    const QImage paused = frameNow();
    ASSERT_FALSE(paused == unpaused);

    QImage underTheDialog;
    bool clockRan = false;
    ModalCloser player([&](QDialog& about) {
        // The window drawn again for the window system, as when the dialog
        // moves over it, and read back before the next frame.
        QExposeEvent expose(QRegion(QRect(QPoint(), window().size())));
        QCoreApplication::sendEvent(&window(), &expose);
        underTheDialog = lastFrame();
        clockRan = timers().isActive(GameTimer::TimerSec);
        ModalCloser::clickButton(about, "Button1");
    });
    const QPoint aboutBall = windowPointOf(-7.8, -8.3, 1.04);
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, aboutBall);
    ASSERT_EQ(player.seen().size(), 1u);
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(clockRan);
    const SignArea area = signAreaOf(underTheDialog);
    int panel = 0;
    for (int y = area.inside.top(); y <= area.inside.bottom(); ++y) {
        for (int x = area.inside.left(); x <= area.inside.right(); ++x)
            panel += isPanel(underTheDialog.pixelColor(x, y));
    }
    EXPECT_EQ(panel, 0) << "the sign under the dialog";
    EXPECT_TRUE(underTheDialog == unpaused);
}

TEST_F(PauseWindowTest, CtrlQEndsTheProgramWithStatusZero) {
    EXPECT_EQ(
        runMainLoopWith([this] { QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier); }), 0);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().RC(), nullptr);
}

// The game's folder holds its pictures, its results file and its sound
// module, nothing else: the sign is the program's own. TheSignShowsInTheFrameOnlyWhilePaused runs
// the game from such a folder.
TEST(PauseSignPictureTest, TheGameFolderNeedsNoPictureForTheSign) {
    const RuntimeCopy runtime;
    QStringList pictures = QStringLiteral(KUVARO_PICTURE_NAMES).split(',');
    pictures.sort();
    EXPECT_EQ(pictures, QStringList({"ProgramIcon.bmp", "about.bmp", "bool1.bmp", "bool2.bmp",
                                     "bool3.bmp", "demo.bmp", "exit.bmp", "next.bmp", "pole.bmp"}));
    QStringList held = QDir(runtime.path()).entryList(QDir::Files);
    held.removeOne(QFileInfo(runtime.resultsFilePath()).fileName());
    held.removeOne(QStringLiteral(KUVARO_SOUND_MODULE_NAME));
    held.sort();
    EXPECT_EQ(held, pictures);
}

// Another program on the same display that takes the keyboard focus while it
// runs.
class OtherProgram {
public:
    OtherProgram() { process_.start(QStringLiteral(KUVARO_FOCUS_TAKER), QStringList()); }
    ~OtherProgram() {
        process_.kill();
        process_.waitForFinished();
    }
    bool started() { return process_.waitForStarted(); }

private:
    QProcess process_;
};

bool applicationTurnsInactive() {
    return QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000);
}

class LeavingTheProgramTest : public PauseWindowTest {
protected:
    // The game's window has the focus, as when the player plays.
    bool activate(QWindow& active) {
        active.requestActivate();
        return QTest::qWaitForWindowActive(&active) &&
               QGuiApplication::applicationState() == Qt::ApplicationActive;
    }
};

TEST_F(LeavingTheProgramTest, AnotherProgramTakingTheFocusPausesTheGame) {
    letTheGameRun();
    ASSERT_TRUE(activate(window()));
    OtherProgram other;
    ASSERT_TRUE(other.started());
    ASSERT_TRUE(applicationTurnsInactive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().Paused; }, 1000));
    EXPECT_FALSE(anyTimerRunning());
}

TEST_F(LeavingTheProgramTest, TheDemoGoesOnWhenAnotherProgramTakesTheFocus) {
    window().game().RunMenuCommand(MenuCommand::Demo);
    ASSERT_TRUE(activate(window()));
    OtherProgram other;
    ASSERT_TRUE(other.started());
    ASSERT_TRUE(applicationTurnsInactive());
    QTest::qWait(100);
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(state().DemoMode);
    EXPECT_TRUE(timers().isActive(GameTimer::TimerDemoSec));
    EXPECT_TRUE(timers().isActive(GameTimer::Timer1));
}

// With the About dialog open the game goes on as it always has, and finds
// itself unpaused when the dialog closes.
TEST_F(LeavingTheProgramTest, AnOpenDialogKeepsTheGameFromPausing) {
    letTheGameRun();
    bool left = false;
    ModalCloser player([&](QDialog& about) {
        if (activate(*about.windowHandle())) {
            OtherProgram other;
            left = other.started() && applicationTurnsInactive();
            QTest::qWait(100);
        }
        ModalCloser::clickButton(about, "Button1");
    });
    QTest::keyClick(&window(), Qt::Key_F1);
    ASSERT_EQ(player.seen().size(), 1u);
    ASSERT_TRUE(left);
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(timers().isActive(GameTimer::Timer1));
    EXPECT_TRUE(timers().isActive(GameTimer::TimerSec));
}

// The results opened from About stay on screen, not modal, while the game
// goes on behind them; they too keep the game from pausing.
TEST_F(LeavingTheProgramTest, ResultsLeftOpenFromAboutKeepTheGameFromPausing) {
    letTheGameRun();
    {
        ModalCloser player([](QDialog& about) {
            ModalCloser::clickButton(about, "Button5");
            ModalCloser::clickButton(about, "Button1");
        });
        QTest::keyClick(&window(), Qt::Key_F1);
        ASSERT_EQ(player.seen().size(), 1u);
    }
    ASSERT_TRUE(program_->FormR().isVisible());
    ASSERT_TRUE(activate(window()));
    OtherProgram other;
    ASSERT_TRUE(other.started());
    ASSERT_TRUE(applicationTurnsInactive());
    QTest::qWait(100);
    EXPECT_FALSE(state().Paused);
    EXPECT_TRUE(timers().isActive(GameTimer::Timer1));
    program_->FormR().close();
}

}  // namespace
}  // namespace kuvaro
