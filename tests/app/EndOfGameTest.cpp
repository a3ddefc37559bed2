// The end of a game in the real program: the message, the name dialog, the
// results dialog and the record in the results file.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "game/DialogInputGuard.h"
#include "results/dialogs/NameDialog.h"
#include "results/dialogs/ResultsDialog.h"
#include "texts/Translations.h"

namespace kuvaro {
namespace {

class EndOfGameTest : public ProgramFixture {
protected:
    // The figure in flight is made fresh and the pile laid one step ahead of
    // each of its blocks, so that its next step collides: the end of a game.
    void arrangeCollisionOnNextStep() {
        GameState& game = state();
        game.StepCount = 0;
        for (int i = 0; i < FigureGrid::Columns; ++i) {
            for (int j = 0; j < FigureGrid::Rows; ++j) {
                if (!game.Figure.at(i, j)) continue;
                game.Board.set(game.FigureX + i + game.FigureDX, game.FigureY + j + game.FigureDY,
                               1);
            }
        }
    }

    // Lets Timer1 take the figure's next step and waits until the end of the
    // game has gone through (the board is reset with the marker alone).
    bool runToTheEndOfTheGame() {
        window().platform().startTimer(GameTimer::Timer1);
        const bool ended = QTest::qWaitFor([this] { return playAreaBlockCount(state()) == 1; });
        holdFigureStill();
        return ended;
    }

    QByteArray resultsFile() {
        QFile file(runtime_.resultsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A fresh dialog takes keys only after a moment, as a player would wait to
// read it.
void waitUntilTheDialogListens() {
    QTest::qWait(static_cast<int>(DialogInputGuard::QuietMs) + 50);
}

// The player reads the message, types a name and confirms the table.
void playTheEndOfAGame(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    } else if (qobject_cast<TFormInputName*>(&dialog)) {
        waitUntilTheDialogListens();
        QTest::keyClicks(dialog.findChild<QLineEdit*>("EditName"), "Tester");
        ModalCloser::clickButton(dialog, "Button1");
    } else {
        // The player reads the table once it is there: the dialog's activation
        // loads it and merges the record.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
        ModalCloser::clickButton(dialog, "Button1");  // the results' OK saves them
    }
}

TEST_F(EndOfGameTest, ABonusGameEndsWithTheMessageTheNameAndTheRecordSaved) {
    state().Bonus = 5;
    state().GameSeconds = 42;
    arrangeCollisionOnNextStep();
    ModalCloser player(playTheEndOfAGame);

    ASSERT_TRUE(runToTheEndOfTheGame());

    ASSERT_EQ(player.seen().size(), 3u);
    EXPECT_EQ(player.seen()[0].text, "Game Stopt! You recive 5 bonus. Press OK for contune");
    EXPECT_EQ(player.seen()[1].className, "kuvaro::TFormInputName");
    EXPECT_EQ(player.seen()[2].className, "kuvaro::TFormR");
    EXPECT_TRUE(resultsFile().startsWith("Tester,5,42,,\r\n")) << resultsFile().toStdString();
    EXPECT_EQ(resultsFile().count("\r\n"), 8);
    EXPECT_EQ(state().Bonus, 0);
    EXPECT_EQ(state().GameSeconds, 0);
}

// The name goes to the results file as the player typed it: spaces around
// it stay, and a name of spaces is a name.
class TypedNameEndOfGameTest : public EndOfGameTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(TypedNameEndOfGameTest, TheNameReachesTheFileAsTyped) {
    state().Bonus = 5;
    state().GameSeconds = 42;
    arrangeCollisionOnNextStep();
    ModalCloser player([typed = GetParam()](QDialog& dialog) {
        if (!qobject_cast<TFormInputName*>(&dialog)) return playTheEndOfAGame(dialog);
        waitUntilTheDialogListens();
        QTest::keyClicks(dialog.findChild<QLineEdit*>("EditName"), typed);
        ModalCloser::clickButton(dialog, "Button1");
    });

    ASSERT_TRUE(runToTheEndOfTheGame());

    ASSERT_EQ(player.seen().size(), 3u);
    EXPECT_EQ(state().PlayerName, GetParam());
    const QByteArray record = QByteArray(GetParam()) + ",5,42,,\r\n";
    EXPECT_TRUE(resultsFile().startsWith(record)) << resultsFile().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, TypedNameEndOfGameTest, ::testing::Values(" Ann Lee  ", "   "));

struct TranslatedMessage {
    const char* name;
    std::string language;
    int32_t bonus;
    QString message;
};

void PrintTo(const TranslatedMessage& c, std::ostream* out) {
    *out << c.name;
}

// The message in the player's language, counted in its plural forms; in
// English exactly as the game has always said it.
class TranslatedEndOfGameTest : public EndOfGameTest,
                                public ::testing::WithParamInterface<TranslatedMessage> {
protected:
    void TearDown() override {
        Translations::Unload();
        EndOfGameTest::TearDown();
    }
};

TEST_P(TranslatedEndOfGameTest, TheMessageSpeaksThePlayersLanguage) {
    ASSERT_TRUE(Translations::Load(GetParam().language));
    Translations::Install();
    state().Bonus = GetParam().bonus;
    arrangeCollisionOnNextStep();
    ModalCloser player;
    ASSERT_TRUE(runToTheEndOfTheGame());
    ASSERT_FALSE(player.seen().empty());
    EXPECT_EQ(player.seen()[0].text, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedEndOfGameTest,
    ::testing::Values(TranslatedMessage{"German", "de", 1,
                                        "Spiel zu Ende! Du erhältst 1 Bonuspunkt. Weiter mit OK."},
                      TranslatedMessage{
                          "Russian", "ru", 3,
                          "Игра окончена! Вы получили 3 бонусных очка. Нажмите OK, чтобы "
                          "продолжить."},
                      TranslatedMessage{"English", "", 1,
                                        "Game Stopt! You recive 1 bonus. Press OK for contune"}),
    [](const ::testing::TestParamInfo<TranslatedMessage>& info) { return info.param.name; });

// The results file is missing when the game ends: the record waits. The
// player's OK makes the file; the next opening of the results merges the
// record with the bonus and seconds of its own game, not with the zeros the
// end of the game left.
TEST_F(EndOfGameTest, ARecordThatWaitsKeepsTheNumbersOfItsGame) {
    QFile::remove(runtime_.resultsFilePath());
    state().Bonus = 5;
    state().GameSeconds = 42;
    arrangeCollisionOnNextStep();
    {
        ModalCloser player(playTheEndOfAGame);
        ASSERT_TRUE(runToTheEndOfTheGame());
    }
    ASSERT_FALSE(resultsFile().isEmpty()) << "OK made the file";
    ASSERT_EQ(state().PendingRecordName, "Tester");
    ASSERT_EQ(state().Bonus, 0);

    ModalCloser player(playTheEndOfAGame);
    program_->FormR().exec();

    EXPECT_TRUE(resultsFile().startsWith("Tester,5,42,,\r\n")) << resultsFile().toStdString();
    EXPECT_EQ(state().PendingRecordName, "");
}

// Keys meant for the game, pressed as it ends, stay out of its dialogs.
// Space, pressed again at once as a turn of the figure, leaves the message on
// screen; pressed once it has been read, it closes it.
TEST_F(EndOfGameTest, SpacePressedAsTheGameEndsLeavesTheMessageToBeRead) {
    arrangeCollisionOnNextStep();
    bool stayed = false;
    ModalCloser player([&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (!box) {
            dialog.reject();
            return;
        }
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        QTest::keyClick(focus, Qt::Key_Space);
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::qWait(100);
        stayed = box->isVisible();
        waitUntilTheDialogListens();
        focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        QTest::keyClick(focus, Qt::Key_Space);
    });
    ASSERT_TRUE(runToTheEndOfTheGame());
    EXPECT_TRUE(stayed) << "the message closed before it could be read";
    ASSERT_EQ(player.seen().size(), 2u) << "the Space read after the moment closed it";
    EXPECT_EQ(player.seen()[1].className, "kuvaro::TFormR");
}

// The arrow and Space held down from the game as it ends: their repeats
// never reach the name box, which still holds the last name, selected, when
// the player lets go of them and types.
TEST_F(EndOfGameTest, KeysHeldFromTheGameStayOutOfTheNameBox) {
    state().PlayerName = "Bob";
    state().Bonus = 3;
    QTest::sendKeyEvent(QTest::Press, &window(), Qt::Key_Right, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Press, &window(), Qt::Key_Space, QStringLiteral(" "),
                        Qt::NoModifier);
    holdFigureStill();
    arrangeCollisionOnNextStep();
    QString boxBeforeTyping;
    ModalCloser player([&](QDialog& dialog) {
        if (qobject_cast<QMessageBox*>(&dialog)) {
            QTest::mouseClick(static_cast<QMessageBox&>(dialog).button(QMessageBox::Ok),
                              Qt::LeftButton);
            return;
        }
        if (!qobject_cast<TFormInputName*>(&dialog)) {
            dialog.reject();
            return;
        }
        auto* name = dialog.findChild<QLineEdit*>("EditName");
        // The keyboard's repeats, before the moment is over and well after.
        for (const int wait : {0, 100, 500, 300}) {
            QTest::qWait(wait);
            QTest::simulateEvent(name, true, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QTest::simulateEvent(name, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                                 true);
        }
        QTest::sendKeyEvent(QTest::Release, name, Qt::Key_Right, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, name, Qt::Key_Space, QStringLiteral(" "),
                            Qt::NoModifier);
        boxBeforeTyping = name->selectedText() + "|" + name->text();
        QTest::keyClicks(name, "Ann");
        ModalCloser::clickButton(dialog, "Button1");
    });
    ASSERT_TRUE(runToTheEndOfTheGame());
    ASSERT_EQ(player.seen().size(), 3u);
    EXPECT_EQ(boxBeforeTyping, "Bob|Bob");
    EXPECT_EQ(state().PlayerName, "Ann");
}

// In the About dialog the player opens the best results beside it and
// leaves them open.
void openTheResultsFromAbout(QDialog& dialog) {
    ModalCloser::clickButton(dialog, "Button5");
    ModalCloser::clickButton(dialog, "Button1");
}

TEST_F(EndOfGameTest, AGameEndingWhileTheResultsAreOpenFromAboutStillCompletes) {
    {
        ModalCloser player(openTheResultsFromAbout);
        const QPoint aboutBall = windowPointOf(-7.8, -8.3, 1.04);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, aboutBall);
        ASSERT_EQ(player.seen().size(), 1u);
    }
    holdFigureStill();
    ASSERT_TRUE(program_->FormR().isVisible());
    EXPECT_FALSE(program_->FormR().isModal());

    state().Board.set(5, 5, 1);
    arrangeCollisionOnNextStep();
    ModalCloser player(playTheEndOfAGame);
    ASSERT_TRUE(runToTheEndOfTheGame());

    // No bonus: the message, then the results, shown modally this time.
    ASSERT_EQ(player.seen().size(), 2u);
    EXPECT_EQ(player.seen()[0].text, "Game Stopt! You recive 0 bonus. Press OK for contune");
    EXPECT_EQ(player.seen()[1].className, "kuvaro::TFormR");
    EXPECT_FALSE(program_->FormR().isVisible());
    EXPECT_EQ(state().Board.at(12, 12), 1);
}

}  // namespace
}  // namespace kuvaro
