// The real program played with SDL's virtual gamepads, made inside the test:
// each control of the layout, the stick's dead zone, a held direction, two
// pads, a pad unplugged while held, the demo, the choice to turn gamepads
// off, the game's dialogs answered with the bottom face button (but not in
// the moment after one opens), and a whole game played to its end and on
// into the next with a pad alone.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>

#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "VirtualPad.h"
#include "app/dialogs/HowToPlay.h"
#include "results/dialogs/AccountName.h"

namespace kuvaro {
namespace {

// Long enough for SDL's thread, which reads a pad every few milliseconds, to
// see a button held, and then see it let go.
constexpr int PressMs = 40;
// Past the short moment in which a dialog that has just opened takes no
// input, as a player who reads it first.
constexpr int ReadDialogMs = 500;

// A button held just long enough to be seen, then let go and seen so.
void Tap(VirtualPad& pad, PadControl button) {
    pad.hold(button);
    QTest::qWait(PressMs);
    pad.letGo(button);
    QTest::qWait(PressMs);
}

class GamepadWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // A press goes where the keyboard does: the window must have it.
        window().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return gamepads().listening(); }))
            << "SDL's game controllers start after the first frame";
        removeFigure();
    }

    Gamepads& gamepads() { return program_->gamepads(); }

    // Plugs a pad in and waits until the game has it.
    std::unique_ptr<VirtualPad> plugIn() {
        const int before = gamepads().connectedCount();
        auto pad = std::make_unique<VirtualPad>();
        gamepads().lookForPads();
        EXPECT_TRUE(QTest::qWaitFor([&] { return gamepads().connectedCount() == before + 1; }));
        return pad;
    }
    void unplug(VirtualPad& pad) {
        const int before = gamepads().connectedCount();
        pad.unplug();
        EXPECT_TRUE(QTest::qWaitFor([&] { return gamepads().connectedCount() == before - 1; }));
    }
    // Waits a moment in which nothing should happen.
    static void waitAMoment() { QTest::qWait(400); }
};

// One control of the layout, and what it did to the game.
struct ControlCase {
    const char* name;
    std::function<void(VirtualPad&)> press;
    std::function<bool(TfrmGL&)> acted;
};

void PrintTo(const ControlCase& c, std::ostream* out) {
    *out << c.name;
}

std::function<void(VirtualPad&)> TapOf(PadControl button) {
    return [button](VirtualPad& pad) { Tap(pad, button); };
}

// The stick pushed all the way and back to its middle before it repeats.
std::function<void(VirtualPad&)> Flick(int32_t x, int32_t y) {
    return [x, y](VirtualPad& pad) {
        pad.moveStick(x, y);
        QTest::qWait(PressMs);
        pad.moveStick(0, 0);
    };
}

std::function<bool(TfrmGL&)> MarkerAt(int32_t x, int32_t y) {
    return [x, y](TfrmGL& w) {
        return w.game().state().MarkerX == x && w.game().state().MarkerY == y;
    };
}

class GamepadControlTest : public GamepadWindowTest,
                           public ::testing::WithParamInterface<ControlCase> {};

TEST_P(GamepadControlTest, ActsAsItsKey) {
    placeLineOfFour(2, 2, 0, 1, 5);  // far from the pile, turned by A
    const std::unique_ptr<VirtualPad> pad = plugIn();
    GetParam().press(*pad);
    EXPECT_TRUE(QTest::qWaitFor([this] { return GetParam().acted(window()); }));
    // Once, and once only: nothing repeats a tap.
    waitAMoment();
    holdFigureStill();
    EXPECT_TRUE(GetParam().acted(window()));
}

INSTANTIATE_TEST_SUITE_P(
    Layout, GamepadControlTest,
    ::testing::Values(ControlCase{"DPadLeft", TapOf(PadControl::DPadLeft), MarkerAt(11, 12)},
                      ControlCase{"DPadRight", TapOf(PadControl::DPadRight), MarkerAt(13, 12)},
                      ControlCase{"DPadUp", TapOf(PadControl::DPadUp), MarkerAt(12, 13)},
                      ControlCase{"DPadDown", TapOf(PadControl::DPadDown), MarkerAt(12, 11)},
                      ControlCase{"StickLeft", Flick(-32768, 0), MarkerAt(11, 12)},
                      ControlCase{"StickRight", Flick(32767, 0), MarkerAt(13, 12)},
                      ControlCase{"StickUp", Flick(0, -32768), MarkerAt(12, 13)},
                      ControlCase{"StickDown", Flick(0, 32767), MarkerAt(12, 11)},
                      ControlCase{"ATurnsTheFigure", TapOf(PadControl::A),
                                  [](TfrmGL& w) { return w.game().state().Figure.at(1, 2) == 1; }},
                      ControlCase{"StartPauses", TapOf(PadControl::Start),
                                  [](TfrmGL& w) { return w.game().state().Paused; }},
                      ControlCase{"YShowsTheLandingGuide", TapOf(PadControl::Y),
                                  [](TfrmGL& w) { return w.guideShown(); }},
                      ControlCase{"XShowsTheScore", TapOf(PadControl::X),
                                  [](TfrmGL& w) { return w.scoreShown(); }},
                      ControlCase{"BTurnsTheSoundOff", TapOf(PadControl::B),
                                  [](TfrmGL& w) {
                                      return !w.game().choices().SoundOn &&
                                             w.notice() == Notice::SoundOff;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamepadWindowTest, AStickAtRestOrDriftingDoesNothing) {
    const std::unique_ptr<VirtualPad> pad = plugIn();
    for (const auto& [x, y] : {std::pair{9000, -7000}, {-16000, 15000}, {0, 16383}}) {
        pad->moveStick(x, y);
        waitAMoment();
    }
    EXPECT_EQ(state().MarkerX, 12);
    EXPECT_EQ(state().MarkerY, 12);
    EXPECT_EQ(state().MoveCount, 0);
}

// Held, the direction repeats as a held arrow: after a first delay, steadily,
// until let go.
TEST_F(GamepadWindowTest, AHeldDirectionRepeatsUntilLetGo) {
    const std::unique_ptr<VirtualPad> pad = plugIn();
    pad->hold(PadControl::DPadLeft);
    QTest::qWait(200);
    EXPECT_EQ(state().MarkerX, 11) << "the press, and no repeat before the first delay";
    QTest::qWait(500);
    pad->letGo(PadControl::DPadLeft);
    QTest::qWait(PressMs);
    const int32_t letGoAt = state().MarkerX;
    EXPECT_LE(letGoAt, 11 - 3) << "repeats every tenth of a second after a quarter";
    EXPECT_GE(letGoAt, 11 - 6);
    waitAMoment();
    EXPECT_EQ(state().MarkerX, letGoAt);
    EXPECT_FALSE(window().platform().timerRunning(GameTimer::TimerPadRepeat));
}

TEST_F(GamepadWindowTest, APadUnpluggedWhileADirectionIsHeldStopsRepeating) {
    std::unique_ptr<VirtualPad> pad = plugIn();
    pad->hold(PadControl::DPadLeft);
    ASSERT_TRUE(QTest::qWaitFor([this] { return state().MarkerX <= 10; }));
    unplug(*pad);
    const int32_t unpluggedAt = state().MarkerX;
    waitAMoment();
    EXPECT_EQ(state().MarkerX, unpluggedAt);
    EXPECT_FALSE(window().platform().timerRunning(GameTimer::TimerPadRepeat));
    EXPECT_FALSE(window().gamepadConnected());
}

TEST_F(GamepadWindowTest, TwoPadsBothPlayAndEitherMayGo) {
    const std::unique_ptr<VirtualPad> first = plugIn();
    std::unique_ptr<VirtualPad> second = plugIn();
    Tap(*first, PadControl::DPadLeft);
    Tap(*second, PadControl::DPadUp);
    EXPECT_TRUE(QTest::qWaitFor([this] { return state().MarkerX == 11 && state().MarkerY == 13; }));
    unplug(*second);
    EXPECT_TRUE(window().gamepadConnected());
    Tap(*first, PadControl::DPadDown);
    EXPECT_TRUE(QTest::qWaitFor([this] { return state().MarkerY == 12; }));
}

TEST_F(GamepadWindowTest, AButtonEndsTheDemoAsAKeyDoes) {
    window().game().RunMenuCommand(MenuCommand::Demo);
    ASSERT_TRUE(state().DemoMode);
    const std::unique_ptr<VirtualPad> pad = plugIn();
    Tap(*pad, PadControl::RightShoulder);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !state().DemoMode; }));
    EXPECT_TRUE(window().platform().timerRunning(GameTimer::TimerSec));
}

TEST_F(GamepadWindowTest, ThePauseSignShowsThePadsButtonsWhileOneIsPluggedIn) {
    QTest::keyClick(&window(), Qt::Key_P);
    ASSERT_TRUE(state().Paused);
    const QImage keys = lastFrame();
    std::unique_ptr<VirtualPad> pad = plugIn();
    EXPECT_TRUE(window().gamepadConnected());
    QTest::qWait(50);
    const QImage buttons = lastFrame();
    EXPECT_FALSE(buttons == keys);
    unplug(*pad);
    QTest::qWait(50);
    EXPECT_TRUE(lastFrame() == keys);
    EXPECT_TRUE(state().Paused) << "plugging in and out is no key";
}

// The player turns gamepads off: SDL's part stops, the pads are let go, and
// a press does nothing; on again, the pads play.
TEST_F(GamepadWindowTest, GamepadsTurnedOffInTheChoicesAreNotListenedTo) {
    PlayerChoices choices = window().game().choices();
    choices.GamepadOn = false;
    window().platform().applyChoices(choices);
    EXPECT_FALSE(gamepads().enabled());
    EXPECT_FALSE(gamepads().listening());

    choices.GamepadOn = true;
    window().platform().applyChoices(choices);
    ASSERT_TRUE(QTest::qWaitFor([this] { return gamepads().listening(); }));
    const std::unique_ptr<VirtualPad> pad = plugIn();
    Tap(*pad, PadControl::DPadRight);
    EXPECT_TRUE(QTest::qWaitFor([this] { return state().MarkerX == 13; }));

    choices.GamepadOn = false;
    window().platform().applyChoices(choices);
    EXPECT_EQ(gamepads().connectedCount(), 0);
    EXPECT_FALSE(window().gamepadConnected());
}

// In front of the game's dialogs with a pad alone: each is read a moment,
// then answered with the bottom face button.
ModalCloser::Play AnswerWithThePad(VirtualPad& pad) {
    return [&pad](QDialog& dialog) {
        QTest::qWait(ReadDialogMs);
        pad.hold(PadControl::A);
        QTest::qWait(PressMs);
        pad.letGo(PadControl::A);
        if (!QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 3000)) {
            ADD_FAILURE() << "the pad did not answer " << dialog.metaObject()->className();
            dialog.reject();
        }
    };
}

// Each of the dialogs at the end of a game, opened as the rules open it and
// answered with A: as OK.
struct DialogCase {
    const char* name;
    std::function<void(TfrmGL&)> open;
    // From the game's state and the results file after the answer.
    std::function<bool(const GameState&, const QByteArray&)> answered;
};

void PrintTo(const DialogCase& c, std::ostream* out) {
    *out << c.name;
}

class GamepadDialogTest : public GamepadWindowTest,
                          public ::testing::WithParamInterface<DialogCase> {};

TEST_P(GamepadDialogTest, TheBottomFaceButtonAnswersIt) {
    state().PlayerName = "Pad Player";
    state().Bonus = 9;
    const std::unique_ptr<VirtualPad> pad = plugIn();
    ModalCloser player(AnswerWithThePad(*pad));
    GetParam().open(window());
    ASSERT_EQ(player.seen().size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QFile results(runtime_.resultsFilePath());
    const QByteArray saved = results.open(QIODevice::ReadOnly) ? results.readAll() : QByteArray();
    EXPECT_TRUE(GetParam().answered(state(), saved));
}

INSTANTIATE_TEST_SUITE_P(
    EndOfGame, GamepadDialogTest,
    ::testing::Values(DialogCase{"TheMessage",
                                 [](TfrmGL& w) {
                                     w.platform().showMessage("Game Stopt! You recive 9 bonus.");
                                 },
                                 [](const GameState&, const QByteArray&) { return true; }},
                      DialogCase{"TheNameDialogTakesTheNameShown",
                                 [](TfrmGL& w) { w.platform().showNameDialog(); },
                                 [](const GameState& s, const QByteArray&) {
                                     return s.PendingRecordName == "Pad Player" &&
                                            s.PendingRecordBonus == 9;
                                 }},
                      DialogCase{"TheResultsAreSaved",
                                 [](TfrmGL& w) {
                                     GameState& s = w.game().state();
                                     s.PendingRecordName = "Pad Player";
                                     s.PendingRecordBonus = 9;
                                     s.PendingRecordSeconds = 30;
                                     w.platform().showResultsDialog();
                                 },
                                 [](const GameState&, const QByteArray& file) {
                                     return file.startsWith("Pad Player,9,30,");
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A pad cannot type: after a press on the pad, the name dialog that would
// open empty offers the account's name, and A keeps the record under it.
// After a key, the box opens empty as it always has, and confirming it with
// Enter keeps no record.
struct LastPressCase {
    const char* name;
    std::function<void(TfrmGL&, VirtualPad&)> lastPress;
    bool fromPad;
};

void PrintTo(const LastPressCase& c, std::ostream* out) {
    *out << c.name;
}

void PressAKey(TfrmGL& w, VirtualPad&) {
    QTest::keyClick(&w, Qt::Key_Left);
}

void PressOnThePad(TfrmGL&, VirtualPad& pad) {
    Tap(pad, PadControl::DPadLeft);
}

class NameOfferWindowTest : public GamepadWindowTest,
                            public ::testing::WithParamInterface<LastPressCase> {};

TEST_P(NameOfferWindowTest, AnEmptyNameBoxOffersTheAccountsNameAfterAPadPress) {
    const std::string accountName = AccountPlayerName(::getuid());
    ASSERT_FALSE(accountName.empty()) << "the account running the tests has a name";
    state().PlayerName.clear();
    state().Bonus = 9;
    const std::unique_ptr<VirtualPad> pad = plugIn();
    GetParam().lastPress(window(), *pad);
    holdFigureStill();
    QString shown;
    const ModalCloser::Play answerWithThePad = AnswerWithThePad(*pad);
    ModalCloser player([&](QDialog& dialog) {
        auto* box = dialog.findChild<QLineEdit*>("EditName");
        shown = box->text();
        if (GetParam().fromPad) return answerWithThePad(dialog);
        QTest::qWait(ReadDialogMs);
        QTest::keyClick(box, Qt::Key_Return);
    });

    window().platform().showNameDialog();

    ASSERT_EQ(player.seen().size(), 1u);
    const std::string wanted = GetParam().fromPad ? accountName : "";
    EXPECT_EQ(shown.toStdString(), wanted);
    EXPECT_EQ(state().PendingRecordName, wanted);
    EXPECT_EQ(state().PlayerName, wanted);
}

INSTANTIATE_TEST_SUITE_P(LastPress, NameOfferWindowTest,
                         ::testing::Values(LastPressCase{"OnThePad", PressOnThePad, true},
                                           LastPressCase{"OnTheKeyboard", PressAKey, false},
                                           LastPressCase{"OnThePadThenTheKeyboard",
                                                         [](TfrmGL& w, VirtualPad& pad) {
                                                             PressOnThePad(w, pad);
                                                             PressAKey(w, pad);
                                                         },
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A press of A in the moment after a dialog opens is taken for one meant for
// the game, as a key's is: the dialog stays to be read, and a later press
// answers it.
TEST_F(GamepadWindowTest, APressAsADialogOpensDoesNotAnswerIt) {
    const std::unique_ptr<VirtualPad> pad = plugIn();
    const ModalCloser::Play answer = AnswerWithThePad(*pad);
    bool stayed = false;
    ModalCloser player([&](QDialog& dialog) {
        Tap(*pad, PadControl::A);
        stayed = dialog.isVisible();
        answer(dialog);
    });
    window().platform().showMessage("Game Stopt! You recive 0 bonus. Press OK for contune");
    EXPECT_TRUE(stayed);
    ASSERT_EQ(player.seen().size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GamepadWindowTest, HowToPlayOpensWithBackAndClosesWithA) {
    const std::unique_ptr<VirtualPad> pad = plugIn();
    ModalCloser player(AnswerWithThePad(*pad));
    Tap(*pad, PadControl::Back);
    ASSERT_TRUE(QTest::qWaitFor([&player] { return !player.seen().empty(); }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !program_->HowToPlay().isVisible(); }));
    EXPECT_EQ(player.seen()[0].className, "kuvaro::HowToPlayDialog");
    EXPECT_FALSE(state().Paused) << "closed, the game plays on";
}

// A whole game with a pad alone: the pad shifts the pile until a new figure
// meets it on its first step; the end of the game is answered, the name shown
// is taken as the record's, the table is confirmed and saved, and the next
// game plays on the same pad. The game had a bonus already (its earlier
// rings) and the player's name from an earlier game, so that the name dialog
// comes and the record has a name. Played under a window manager, which
// gives the keyboard, and so the pad, back to the game window as each dialog
// closes (tests/app/CMakeLists.txt).
TEST_F(GamepadWindowTest, AWholeGameIsPlayedToItsEndAndOnWithAPadAlone) {
    if (qgetenv("KUVARO_WINDOW_MANAGER").isEmpty())
        GTEST_SKIP() << "no window manager here to give the game window back the keyboard";
    state().Bonus = 6;
    state().PlayerName = "Pad Player";
    const std::unique_ptr<VirtualPad> pad = plugIn();
    ModalCloser player(AnswerWithThePad(*pad));
    window().platform().startTimer(GameTimer::Timer1);
    window().platform().startTimer(GameTimer::TimerSec);

    const PadControl directions[] = {PadControl::DPadLeft, PadControl::DPadUp,
                                     PadControl::DPadRight, PadControl::DPadDown};
    for (int press = 0; player.seen().size() < 3 && press < 400; ++press) {
        Tap(*pad, directions[press % 4]);
        QTest::qWait(250);
    }
    ASSERT_EQ(player.seen().size(), 3u);
    // At least the bonus it had: the pad may have cut a ring on the way.
    const QRegularExpressionMatch told =
        QRegularExpression(
            QStringLiteral("^Game Stopt! You recive (\\d+) bonus\\. Press OK for contune$"))
            .match(player.seen()[0].text);
    ASSERT_TRUE(told.hasMatch()) << player.seen()[0].text.toStdString();
    EXPECT_GE(told.captured(1).toInt(), 6);
    EXPECT_EQ(player.seen()[1].className, "kuvaro::TFormInputName");
    EXPECT_EQ(player.seen()[2].className, "kuvaro::TFormR");
    QFile results(runtime_.resultsFilePath());
    ASSERT_TRUE(results.open(QIODevice::ReadOnly));
    const QByteArray record = "Pad Player," + told.captured(1).toLatin1() + ",";
    EXPECT_TRUE(results.readAll().startsWith(record));

    // The next game: the pile is the marker alone, and the pad moves it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !QApplication::activeModalWidget(); }));
    EXPECT_EQ(state().Bonus, 0);
    const int32_t markerX = state().MarkerX;
    Tap(*pad, PadControl::DPadLeft);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().MarkerX == markerX - 1; }));
}

}  // namespace
}  // namespace kuvaro
