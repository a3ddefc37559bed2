/*
 * Drives the results dialog against a real folder and a shared game state, and checks the cell
 * texts, the message boxes and the bytes left in the file. Creating the dialog loads the file once
 * and each activation loads it again, merging a pending record into the table. Button1 saves the
 * shown table and closes, while Button2 blanks the table in memory only. Tests therefore prepare
 * the file first, then create the dialog, then activate it or run it modally.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "DialogTestKit.h"
#include "MessageBoxCatcher.h"
#include "results/dialogs/ErrorReport.h"
#include "results/dialogs/ResultsDialog.h"

namespace kuvaro::test {
namespace {

const QByteArray kTwoRows = "Ann,50,120,spare,\r\nBob,40,99,,\r\n";

class ResultsDialogTest : public testing::Test {
protected:
    // Creation already reads the file, so a test that counts message boxes sets up its catcher
    // before calling this.
    std::unique_ptr<TFormR> MakeDialog() {
        return std::make_unique<TFormR>(game, folder.path(), nullptr);
    }

    // Name, bonus and seconds cell of a shown row.
    QStringList Row(const TFormR& dialog, int row) {
        // A row's cells lie ten apart in label number: row 2 is Label2, Label12 and Label22.
        return {LabelText(dialog, QStringLiteral("Label%1").arg(row)),
                LabelText(dialog, QStringLiteral("Label%1").arg(10 + row)),
                LabelText(dialog, QStringLiteral("Label%1").arg(20 + row))};
    }

    ResultsFolder folder;
    // The dialog works on this very object: tests change it after MakeDialog and expect the next
    // activation to see the change.
    GameState game;
};

TEST_F(ResultsDialogTest, ActivationShowsTheFileAsItIsNow) {
    // Creation reads this older content. Finding Ann and Bob below proves that activation read the
    // file again.
    folder.write("Stat.txt", EightLines("Old,1,1,,\r\n"));
    auto dialog = MakeDialog();
    EXPECT_EQ(dialog->windowTitle(), QString());
    folder.write("Stat.txt", EightLines(kTwoRows));

    ASSERT_TRUE(Activate(*dialog));

    EXPECT_EQ(dialog->windowTitle(), "Show result form");
    EXPECT_EQ(Row(*dialog, 1), QStringList({"Ann", "50", "120"}));
    EXPECT_EQ(Row(*dialog, 2), QStringList({"Bob", "40", "99"}));
    EXPECT_EQ(Row(*dialog, 8), QStringList({"", "", ""}));
    EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QPushButton*>("Button1"));
}

TEST_F(ResultsDialogTest, ActivationMergesThePendingRecord) {
    folder.write("Stat.txt", EightLines(kTwoRows));
    auto dialog = MakeDialog();
    game.PlayerName = game.PendingRecordName = "Eve";
    game.PendingRecordBonus = 45;
    game.PendingRecordSeconds = 30;
    // The game has been reset since the name was confirmed.
    game.Bonus = 0;
    game.GameSeconds = 0;

    ASSERT_TRUE(Activate(*dialog));

    // A bonus of 45 ranks between 50 and 40, so Eve takes row 2 and Bob moves down to row 3.
    EXPECT_EQ(Row(*dialog, 2), QStringList({"Eve", "45", "30"}));
    EXPECT_EQ(Row(*dialog, 3), QStringList({"Bob", "40", "99"}));
    // The emptied name marks the record as merged, so a later activation does not enter it twice.
    EXPECT_EQ(game.PendingRecordName, "");
}

TEST_F(ResultsDialogTest, MissingFileIsReportedOncePerLoadAndCellsKeepTheirTexts) {
    MessageBoxCatcher catcher;
    auto dialog = MakeDialog();
    ASSERT_TRUE(Activate(*dialog));
    QTest::qWait(300);  // a box whose closing reloaded would open again here

    ASSERT_EQ(catcher.boxes().size(), 2) << "one at creation, one at activation";
    for (const auto& box : catcher.boxes()) {
        // With no file on disk the message spells the name in lower case. A file that exists is
        // named as it is spelled there, as the bad line test expects.
        EXPECT_EQ(box.text, "File not found.\n" + folder.file("stat.txt"));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.caption, ApplicationCaption());
    }
    // These are the captions the labels start with, which do not follow their object names:
    // Label11 and Label21 both read Label1.
    EXPECT_EQ(Row(*dialog, 1), QStringList({"Label1", "Label1", "Label1"}));
    EXPECT_EQ(Row(*dialog, 7), QStringList({"Label7", "Label7", "Label7"}));
    EXPECT_EQ(Row(*dialog, 8), QStringList({"Label8", "Label18", "Label18"}));
}

TEST_F(ResultsDialogTest, OkSavesTheShownRowsAndCloses) {
    folder.write("Stat.txt", EightLines(kTwoRows));
    auto dialog = MakeDialog();
    game.PlayerName = game.PendingRecordName = "Eve";
    game.PendingRecordBonus = 60;
    game.PendingRecordSeconds = 7;

    const int result = RunModal(*dialog, [&] { Press(*dialog, "Button1"); });

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    // Eve's 60 beats Ann's 50. The new top row carries the spare text of the row it displaced, and
    // Ann keeps hers as well.
    EXPECT_EQ(folder.read("Stat.txt"), EightLines("Eve,60,7,spare,\r\n" + kTwoRows));
}

TEST_F(ResultsDialogTest, FailedSaveKeepsTheDialogTheTableAndTheOldFile) {
    const QByteArray oldFile = EightLines(kTwoRows);
    folder.write("Stat.txt", oldFile);
    auto dialog = MakeDialog();
    ASSERT_TRUE(Activate(*dialog));
    Press(*dialog, "Button2");  // Clear: the table now differs from the file
    // The folder goes away (a disk taken out) before OK is pressed.
    const QString away = folder.directory() + "-away";
    ASSERT_TRUE(QDir().rename(folder.directory(), away));

    MessageBoxCatcher catcher;
    Press(*dialog, "Button1");
    QTest::qWait(300);
    // The folder must be back before the file is read below.
    ASSERT_TRUE(QDir().rename(away, folder.directory()));

    // A reload on closing the box would fail too while the folder is away, and would add a second
    // box.
    ASSERT_EQ(catcher.boxes().size(), 1);
    EXPECT_EQ(catcher.boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(catcher.boxes()[0].text, "File not found.\n" + folder.file("stat.txt"))
        << "the error, then the file it is about";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Row(*dialog, 1), QStringList({"", "", ""})) << "the table was not reloaded";
    EXPECT_EQ(folder.read("Stat.txt"), oldFile);
}

// A bad bonus field in the middle of the file: the error is told once per
// opening, every row is kept, and OK writes the file back as it was.
TEST_F(ResultsDialogTest, BadLineIsReportedOnceAndSavedBackUnchanged) {
    // Cat's bonus is a 4 and a capital letter O, not forty.
    const QByteArray file = EightLines("Ann,50,120,,\r\nCat,4O,80,,\r\nBob,40,99,,\r\n");
    folder.write("Stat.txt", file);
    MessageBoxCatcher catcher;
    auto dialog = MakeDialog();
    ASSERT_EQ(catcher.boxes().size(), 1) << "at creation";

    const int result = RunModal(*dialog, [&] {
        QTest::qWait(300);  // a box whose closing reloaded would open again here
        Press(*dialog, "Button1");
    });

    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(catcher.boxes().size(), 2) << "one at creation, one at the opening";
    // The message quotes the field with a 0 put before it, so 4O appears as 04O, yet the file
    // keeps 4O.
    EXPECT_EQ(catcher.boxes()[1].text,
              "'04O' is not a valid integer value.\n" + folder.file("Stat.txt"));
    EXPECT_EQ(folder.read("Stat.txt"), file);
}

TEST_F(ResultsDialogTest, ClearEmptiesTheCellsUntilTheNextActivation) {
    folder.write("Stat.txt", EightLines(kTwoRows));
    auto dialog = MakeDialog();
    ASSERT_TRUE(Activate(*dialog));

    Press(*dialog, "Button2");
    EXPECT_EQ(Row(*dialog, 1), QStringList({"", "", ""}));
    EXPECT_EQ(folder.read("Stat.txt"), EightLines(kTwoRows));

    // Another window has to take the activation first, since a dialog that is already active gets
    // no new activation and would not reload.
    OtherWindow other;
    ASSERT_TRUE(Activate(other));
    ASSERT_TRUE(Activate(*dialog));
    EXPECT_EQ(Row(*dialog, 1), QStringList({"Ann", "50", "120"}));
}

TEST_F(ResultsDialogTest, TitleBarCloseSavesNothing) {
    folder.write("Stat.txt", EightLines(kTwoRows));
    auto dialog = MakeDialog();

    const int result = RunModal(*dialog, [&] {
        // Clearing first makes the table differ from the file, so a save on closing would show in
        // the bytes.
        Press(*dialog, "Button2");
        dialog->close();
    });

    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(folder.read("Stat.txt"), EightLines(kTwoRows));
}

}  // namespace
}  // namespace kuvaro::test
