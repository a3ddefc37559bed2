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
    std::unique_ptr<TFormR> MakeDialog() {
        return std::make_unique<TFormR>(game, folder.path(), nullptr);
    }

    // Name, bonus and seconds cell of a shown row.
    QStringList Row(const TFormR& dialog, int row) {
        return {LabelText(dialog, QStringLiteral("Label%1").arg(row)),
                LabelText(dialog, QStringLiteral("Label%1").arg(10 + row)),
                LabelText(dialog, QStringLiteral("Label%1").arg(20 + row))};
    }

    ResultsFolder folder;
    GameState game;
};

TEST_F(ResultsDialogTest, ActivationShowsTheFileAsItIsNow) {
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
    game.Bonus = 45;
    game.GameSeconds = 30;

    ASSERT_TRUE(Activate(*dialog));

    EXPECT_EQ(Row(*dialog, 2), QStringList({"Eve", "45", "30"}));
    EXPECT_EQ(Row(*dialog, 3), QStringList({"Bob", "40", "99"}));
    EXPECT_EQ(game.PendingRecordName, "");
}

TEST_F(ResultsDialogTest, MissingFileIsReportedOncePerLoadAndCellsKeepTheirTexts) {
    MessageBoxCatcher catcher;
    auto dialog = MakeDialog();
    ASSERT_TRUE(Activate(*dialog));
    QTest::qWait(300);  // a box whose closing reloaded would open again here

    ASSERT_EQ(catcher.boxes().size(), 2) << "one at creation, one at activation";
    for (const auto& box : catcher.boxes()) {
        EXPECT_EQ(box.text, "File not found.");
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.caption, ApplicationCaption());
    }
    EXPECT_EQ(Row(*dialog, 1), QStringList({"Label1", "Label1", "Label1"}));
    EXPECT_EQ(Row(*dialog, 7), QStringList({"Label7", "Label7", "Label7"}));
    EXPECT_EQ(Row(*dialog, 8), QStringList({"Label8", "Label18", "Label18"}));
}

TEST_F(ResultsDialogTest, OkSavesTheShownRowsAndCloses) {
    folder.write("Stat.txt", EightLines(kTwoRows));
    auto dialog = MakeDialog();
    game.PlayerName = game.PendingRecordName = "Eve";
    game.Bonus = 60;
    game.GameSeconds = 7;

    const int result = RunModal(*dialog, [&] { Press(*dialog, "Button1"); });

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(folder.read("Stat.txt"), EightLines("Eve,60,7,spare,\r\n" + kTwoRows));
}

TEST_F(ResultsDialogTest, FailedSaveKeepsTheDialogTheTableAndTheOldFile) {
    const QByteArray oldFile = EightLines(kTwoRows);
    folder.write("Stat.txt", oldFile);
    // A directory where the new file is written first makes the save fail.
    ASSERT_TRUE(QDir().mkpath(folder.file("stat.txt.tmp")));
    auto dialog = MakeDialog();
    ASSERT_TRUE(Activate(*dialog));
    Press(*dialog, "Button2");  // Clear: the table now differs from the file

    MessageBoxCatcher catcher;
    Press(*dialog, "Button1");
    QTest::qWait(300);

    ASSERT_EQ(catcher.boxes().size(), 1);
    EXPECT_EQ(catcher.boxes()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(catcher.boxes()[0].text.endsWith('.'));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Row(*dialog, 1), QStringList({"", "", ""})) << "the table was reloaded";
    EXPECT_EQ(folder.read("Stat.txt"), oldFile);
}

TEST_F(ResultsDialogTest, ClearEmptiesTheCellsUntilTheNextActivation) {
    folder.write("Stat.txt", EightLines(kTwoRows));
    auto dialog = MakeDialog();
    ASSERT_TRUE(Activate(*dialog));

    Press(*dialog, "Button2");
    EXPECT_EQ(Row(*dialog, 1), QStringList({"", "", ""}));
    EXPECT_EQ(folder.read("Stat.txt"), EightLines(kTwoRows));

    OtherWindow other;
    ASSERT_TRUE(Activate(other));
    ASSERT_TRUE(Activate(*dialog));
    EXPECT_EQ(Row(*dialog, 1), QStringList({"Ann", "50", "120"}));
}

TEST_F(ResultsDialogTest, TitleBarCloseSavesNothing) {
    folder.write("Stat.txt", EightLines(kTwoRows));
    auto dialog = MakeDialog();

    const int result = RunModal(*dialog, [&] {
        Press(*dialog, "Button2");
        dialog->close();
    });

    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(folder.read("Stat.txt"), EightLines(kTwoRows));
}

}  // namespace
}  // namespace kuvaro::test
