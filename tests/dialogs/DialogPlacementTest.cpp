/*
 * Checks that the results, name and About dialogs open at a fixed offset from the main window and
 * have a fixed client size. Each DialogCase carries a factory, so the same two tests run for all
 * three. The factories borrow the game and folder from the fixture's Dialogs member, which
 * outlives the dialog because the dialog is a local of the test body.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWindow>

#include "About.h"
#include "DialogTestKit.h"
#include "MessageBoxCatcher.h"
#include "results/dialogs/DensityScale.h"
#include "results/dialogs/NameDialog.h"
#include "results/dialogs/ResultsDialog.h"

namespace kuvaro::test {
namespace {

struct Dialogs {
    ResultsFolder folder;
    GameState game;
    MessageBoxCatcher catcher;  // the results dialog finds no file here
};

struct DialogCase {
    const char* name;
    // Hands ownership to the test; the QWindow becomes the transient parent that the position is
    // measured from.
    std::function<std::unique_ptr<QDialog>(Dialogs&, QWindow*)> make;
    QSize layoutSize;
    bool scaled;
};

void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.name;
}

class DialogPlacementTest : public testing::TestWithParam<DialogCase> {
protected:
    DialogPlacementTest() {
        mainWindow.setGeometry(200, 150, 400, 300);
        mainWindow.show();
    }

    QWindow mainWindow;
    Dialogs parts;
};

TEST_P(DialogPlacementTest, OpensSeventyPixelsFromTheMainWindowEveryTime) {
    // framePosition() counts the window manager's frame, which is known only after the window is
    // on screen, so the expected point is computed after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    auto dialog = GetParam().make(parts, &mainWindow);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), &mainWindow) << "kept above it";
    const QPoint expected = mainWindow.framePosition() + QPoint(70, 70);

    // The second round catches a dialog that remembers its place: it was moved to (20, 30) before
    // hiding and must return to the main window's corner plus 70.
    for (int showing = 0; showing < 2; ++showing) {
        dialog->show();
        EXPECT_EQ(dialog->frameGeometry().topLeft(), expected) << "showing " << showing;
        dialog->move(20, 30);
        dialog->hide();
    }
}

TEST_P(DialogPlacementTest, ClientAreaIsScaledOnlyWhereTheLayoutSaysSo) {
    auto dialog = GetParam().make(parts, &mainWindow);
    // The factor depends on the screen of the machine running the test, so it is computed here
    // rather than written into the table.
    const DensityScale scale =
        GetParam().scaled ? DensityScale::ForScreen(mainWindow.screen()) : DensityScale();
    const QSize expected =
        scale.size(GetParam().layoutSize.width(), GetParam().layoutSize.height());

    EXPECT_EQ(dialog->size(), expected);
    // Equal minimum and maximum sizes are how Qt keeps the user from resizing a window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "resizable";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogPlacementTest,
    testing::Values(DialogCase{"Results",
                               [](Dialogs& parts, QWindow* main) -> std::unique_ptr<QDialog> {
                                   return std::make_unique<TFormR>(parts.game, parts.folder.path(),
                                                                   main);
                               },
                               QSize(316, 319), false},
                    DialogCase{"Name",
                               [](Dialogs& parts, QWindow* main) -> std::unique_ptr<QDialog> {
                                   return std::make_unique<TFormInputName>(parts.game, main);
                               },
                               QSize(353, 163), true},
                    DialogCase{"About",
                               [](Dialogs&, QWindow* main) -> std::unique_ptr<QDialog> {
                                   return std::make_unique<TFormA>(nullptr, main);
                               },
                               QSize(538, 260), true}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kuvaro::test
