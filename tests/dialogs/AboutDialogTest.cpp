/*
 * Runs the About dialog in its real modal loop and checks its title, focus, buttons and picture.
 * The fixture builds a results dialog over a folder with one known row, so a label there tells
 * whether the file was loaded. Each fixture test hands RunModal a callback that presses buttons by
 * object name while exec() waits, and the callback has to close the dialog itself or RunModal
 * records a failure. The icon suite builds its own About dialog over a folder with or without a
 * bitmap and never runs it.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "About.h"
#include "DialogTestKit.h"
#include "results/dialogs/ResultsDialog.h"

namespace kuvaro::test {
namespace {

// The row ends in its own CRLF, so EightLines counts it as one line and adds seven empty ones.
const QByteArray kOneRow = "Ann,50,120,,\r\n";

class AboutDialogTest : public testing::Test {
protected:
    // A hidden dialog is still listed among the top-level widgets, hence the visibility test; a
    // second results dialog opened by mistake would give 2.
    int VisibleResultsDialogs() const {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<TFormR*>(window) && window->isVisible()) ++count;
        }
        return count;
    }

    // The order of these members matters: results is built from game, folder and mainWindow, and
    // about from a pointer to results. Destruction runs in reverse, so about goes before the
    // dialog it points to.
    ResultsFolder folder{EightLines(kOneRow)};
    GameState game;
    QWindow mainWindow;
    TFormR results{game, folder.path(), &mainWindow};
    TFormA about{&results, &mainWindow, QString::fromStdString(folder.path())};
};

TEST_F(AboutDialogTest, OpensWithEmptyCaptionAndOkFocused) {
    // A title set beforehand shows that opening the dialog empties the caption, not merely that
    // nobody had set one.
    about.setWindowTitle("left over");

    const int result = RunModal(about, [&] {
        EXPECT_EQ(about.windowTitle(), QString());
        EXPECT_EQ(about.focusWidget(), about.findChild<QPushButton*>("Button1"));
        Press(about, "Button1");
    });

    EXPECT_EQ(result, QDialog::Accepted);
}

// Qt would hand X11 the program's name for an empty title; the title bar that
// the window manager draws must be empty too.
TEST_F(AboutDialogTest, TitleBarIsReallyEmpty) {
    RunModal(about, [&] {
        EXPECT_EQ(WaitForWindowManagerTitle(about, " "), " ");
        Press(about, "Button1");
    });
}

TEST_F(AboutDialogTest, HelpChangesNothing) {
    RunModal(about, [&] {
        Press(about, "Button3");
        EXPECT_TRUE(about.isVisible());
        EXPECT_FALSE(results.isVisible());
        Press(about, "Button1");
    });
}

TEST_F(AboutDialogTest, TitleBarCloseEndsTheRun) {
    // close() hides the dialog, which ends exec(), so RunModal finds it invisible and does not add
    // its own failure.
    RunModal(about, [&] { about.close(); });

    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutDialogTest, BestResultsOpensTheResultsBesideTheModalAbout) {
    RunModal(about, [&] {
        Press(about, "Button5");
        // A failed ASSERT leaves just this callback, not the test; RunModal then rejects the open
        // About dialog so that exec() can return.
        ASSERT_TRUE(WaitUntilActive(results));
        EXPECT_TRUE(results.isVisible());
        EXPECT_FALSE(results.isModal());
        EXPECT_EQ(LabelText(results, "Label1"), "Ann");

        // The player can use it while the About dialog waits.
        Press(results, "Button2");
        // The blank label is what makes the later "Ann" proof of a reload: a dialog that was
        // merely raised again would still be blank.
        EXPECT_EQ(LabelText(results, "Label1"), "");

        // Pressed again, the one results dialog comes back and reloads.
        ASSERT_TRUE(Activate(about));
        Press(about, "Button5");
        ASSERT_TRUE(WaitUntilActive(results));
        EXPECT_EQ(VisibleResultsDialogs(), 1);
        EXPECT_EQ(LabelText(results, "Label1"), "Ann");

        ASSERT_TRUE(Activate(about));
        Press(about, "Button1");
    });

    EXPECT_TRUE(results.isVisible()) << "the results stay open after the About dialog";
    // The main window, not the About dialog, is the transient parent, so the results do not depend
    // on a window that has just closed.
    EXPECT_EQ(results.windowHandle()->transientParent(), &mainWindow);
}

TEST_F(AboutDialogTest, ResultsShownBesideCanLaterRunModally) {
    RunModal(about, [&] {
        Press(about, "Button5");
        Press(about, "Button1");
    });

    // The end of a game closes a results dialog left open, then runs it modally.
    results.close();
    const int result = RunModal(results, [&] { Press(results, "Button1"); });

    EXPECT_EQ(result, QDialog::Accepted);
}

struct IconCase {
    bool pictureThere;
    QSize shownSize;
};

void PrintTo(const IconCase& icon, std::ostream* out) {
    *out << (icon.pictureThere ? "picture there" : "no picture");
}

class ProgramIconTest : public testing::TestWithParam<IconCase> {};

TEST_P(ProgramIconTest, ShowsThePictureBesideTheProgramOrLeavesItEmpty) {
    ResultsFolder pictures;
    if (GetParam().pictureThere) {
        // The picture has the very size the "Present" case expects, so scaling it would fail the
        // test as well.
        QImage picture(88, 46, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(pictures.file("ProgramIcon.bmp")));
    }

    // The dialog is constructed but not shown, so the label must have its picture by the end of
    // the constructor.
    TFormA about(nullptr, nullptr, QString::fromStdString(pictures.path()));
    const auto* icon = about.findChild<QLabel*>("ProgramIcon");

    ASSERT_NE(icon, nullptr);
    // A label without a picture returns a null pixmap, whose size is 0 by 0.
    EXPECT_EQ(icon->pixmap().size(), GetParam().shownSize);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ProgramIconTest,
                         testing::Values(IconCase{true, QSize(88, 46)},
                                         IconCase{false, QSize(0, 0)}),
                         [](const auto& info) {
                             return std::string(info.param.pictureThere ? "Present" : "Missing");
                         });

}  // namespace
}  // namespace kuvaro::test
