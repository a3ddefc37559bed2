// The real program on a Wayland compositor (a headless Weston, started by
// on_private_weston.sh): it runs natively on Qt's wayland platform with an
// OpenGL context, draws what the board holds, takes keys and ends by its Exit
// ball. Pixels are read back inside the program, from the frame just drawn:
// Wayland lets no client read the screen. Every box and dialog of the game
// stands over the main window there, as the compositor is told; what it is
// told is read from libwayland-client's log (WAYLAND_DEBUG=client).
#include <GL/gl.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>

#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "WaylandRequestLog.h"
#include "results/dialogs/ErrorReport.h"
#include "view/FrameDrawing.h"

namespace kuvaro {
namespace {

class WaylandSmokeTest : public ProgramFixture {
protected:
    // Draws the frame into the back buffer and leaves it there to be read.
    void drawWithoutPresenting() {
        ASSERT_TRUE(window().makeCurrent());
        DrawFrame(FramePicture::Of(state()));
        glFinish();
    }

    std::array<int, 3> pixelAt(int x, int y) {
        std::array<GLubyte, 4> rgba{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return {rgba[0], rgba[1], rgba[2]};
    }

    void clickExitBall() {
        removeFigure();
        redraw();
        const double dz = std::sqrt(1.1 * 1.1 - 0.2 * 0.2 - 0.3 * 0.3);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          windowPointOf(8 - 0.2, -8 - 0.3, dz));
    }
};

TEST_F(WaylandSmokeTest, RunsOnTheWaylandPlatformWithAContext) {
    EXPECT_EQ(QGuiApplication::platformName(), "wayland");
    ASSERT_NE(window().RC(), nullptr);
    EXPECT_TRUE(window().RC()->isValid());
    EXPECT_TRUE(window().isExposed());
}

TEST_F(WaylandSmokeTest, PresentsFramesAsTheCompositorAsks) {
    QSignalSpy frames(&window(), &TfrmGL::frameSwapped);
    for (int asked = 0; asked < 3; ++asked) {
        // A redraw as the rules ask for one: drawn when the compositor's
        // next frame callback lets the window update.
        window().requestFrame(FramePicture::Of(state()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > asked; }, 3000))
            << "frame " << asked;
    }
}

TEST_F(WaylandSmokeTest, DrawsTheClearColourAndTheMarkerWhereTheBoardSaysIt) {
    removeFigure();
    drawWithoutPresenting();
    const std::array<int, 3> corner = pixelAt(2, 2);
    EXPECT_NEAR(corner[0], 26, 2);
    EXPECT_NEAR(corner[1], 128, 2);
    EXPECT_NEAR(corner[2], 191, 2);
    // The marker stands on board cell (12, 12), drawn at world (2, 2).
    EXPECT_NEAR(surfaceZAt(2, 2, 0.825), 0.825, 0.03);
    EXPECT_NEAR(surfaceZAt(-3, -5, 0.0), 0.0, 0.03);
}

TEST_F(WaylandSmokeTest, AnArrowKeyMovesThePile) {
    removeFigure();
    QTest::keyClick(&window(), Qt::Key_Right);
    holdFigureStill();
    EXPECT_EQ(state().MarkerX, 13);
    removeFigure();
    drawWithoutPresenting();
    EXPECT_NEAR(surfaceZAt(3, 2, 0.825), 0.825, 0.03);
    EXPECT_NEAR(surfaceZAt(2, 2, 0.0), 0.0, 0.03);
}

TEST_F(WaylandSmokeTest, TheExitBallEndsTheProgramWithStatusZero) {
    EXPECT_EQ(runMainLoopWith([this] { clickExitBall(); }), 0);
    EXPECT_EQ(window().RC(), nullptr);
}

// How a dialog stood when it was shown: its window's transient parent in Qt,
// and its toplevel on the compositor with the parent the compositor was given.
struct ShownDialog {
    QString className;
    const QWindow* transientParent = nullptr;
    int toplevel = -1;
    int compositorParent = -1;
};

class WaylandDialogTest : public WaylandSmokeTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(WaylandRequestLog::Logging()) << "run with WAYLAND_DEBUG=client";
        WaylandSmokeTest::SetUp();
        mainToplevel_ = log_.lastToplevelMade();
        ASSERT_GT(mainToplevel_, 0) << "the main window's toplevel is not in the log";
    }

    // Called as the dialog shows: its toplevel is the one made last.
    ShownDialog note(const QWidget& dialog) const {
        const int toplevel = log_.lastToplevelMade();
        return {dialog.metaObject()->className(), dialog.windowHandle()->transientParent(),
                toplevel, log_.parentGivenTo(toplevel)};
    }

    // Made before the program starts, so that the main window's toplevel is
    // in the log.
    WaylandRequestLog log_;
    int mainToplevel_ = -1;
};

struct DialogCase {
    const char* what;
    std::function<void(QtPlatform&)> open;  // as the rules open it
    const char* className;
};

void PrintTo(const DialogCase& c, std::ostream* out) {
    *out << c.what;
}

class WaylandEachDialogTest : public WaylandDialogTest,
                              public ::testing::WithParamInterface<DialogCase> {};

TEST_P(WaylandEachDialogTest, StandsOverTheMainWindow) {
    std::vector<ShownDialog> shown;
    ModalCloser closer([&](QDialog& dialog) {
        shown.push_back(note(dialog));
        dialog.reject();
    });

    GetParam().open(window().platform());

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].className, GetParam().className);
    EXPECT_EQ(shown[0].transientParent, &window());
    EXPECT_EQ(shown[0].compositorParent, mainToplevel_)
        << "the compositor was told of no parent, or another one";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, WaylandEachDialogTest,
    ::testing::Values(
        DialogCase{"EndOfGameMessage",
                   [](QtPlatform& platform) {
                       platform.showMessage("Game Stopt! You recive 5 bonus. Press OK for contune");
                   },
                   "QMessageBox"},
        DialogCase{"NameDialog", [](QtPlatform& platform) { platform.showNameDialog(); },
                   "kuvaro::TFormInputName"},
        DialogCase{"ResultsDialog", [](QtPlatform& platform) { platform.showResultsDialog(); },
                   "kuvaro::TFormR"},
        DialogCase{"AboutDialog", [](QtPlatform& platform) { platform.showAboutDialog(); },
                   "kuvaro::TFormA"},
        DialogCase{"Preferences", [](QtPlatform& platform) { platform.showPreferences(); },
                   "kuvaro::PreferencesDialog"}),
    [](const auto& info) { return std::string(info.param.what); });

// An error of the results file is told in a box over the results dialog,
// which itself stands over the main window.
TEST_F(WaylandDialogTest, AnErrorBoxStandsOverTheResultsDialog) {
    std::vector<ShownDialog> shown;
    ModalCloser closer([&](QDialog& dialog) {
        shown.push_back(note(dialog));
        if (qobject_cast<TFormR*>(&dialog)) {
            ReportFileError(&dialog, "Cannot write the results", "/nowhere/stat.txt");
        }
        dialog.reject();
    });

    window().platform().showResultsDialog();

    ASSERT_EQ(shown.size(), 2u);
    const ShownDialog& results = shown[0];
    const ShownDialog& box = shown[1];
    EXPECT_EQ(box.className, "QMessageBox");
    EXPECT_EQ(box.transientParent, program_->FormR().windowHandle());
    EXPECT_EQ(box.compositorParent, results.toplevel);
    EXPECT_EQ(results.compositorParent, mainToplevel_);
}

// The results shown beside the About dialog stand over it while it is open,
// and over the main window once it goes, on the compositor too.
TEST_F(WaylandDialogTest, TheResultsBesideAboutReturnAboveTheMainWindow) {
    ShownDialog about;
    ShownDialog besideAbout;
    ModalCloser closer([&](QDialog& dialog) {
        about = note(dialog);
        ModalCloser::clickButton(dialog, "Button5");
        EXPECT_TRUE(QTest::qWaitFor([this] { return program_->FormR().isVisible(); }));
        besideAbout = note(program_->FormR());
        dialog.reject();
    });

    window().platform().showAboutDialog();
    QTest::qWait(100);

    EXPECT_EQ(besideAbout.className, "kuvaro::TFormR");
    EXPECT_EQ(besideAbout.compositorParent, about.toplevel);
    ASSERT_TRUE(program_->FormR().isVisible()) << "the results stay open after About";
    const ShownDialog after = note(program_->FormR());
    EXPECT_EQ(after.transientParent, &window());
    EXPECT_EQ(after.compositorParent, mainToplevel_)
        << "the compositor still has the results over the About dialog that went";
}

}  // namespace
}  // namespace kuvaro
