// The preferences in the real program, played with real keys: Ctrl+, opens
// the window over a paused game, which plays on when it closes; Tab reaches
// every control; each control changes the running game and the choices
// file; M, S, G, '+' and F11 still act, shown at once; a key added to an
// action does what the action's key does, in the demo too; keys that may not
// be added are refused with their reasons; the defaults come back; a broken
// file gives what it can; the next start keeps it all.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <chrono>
#include <functional>

#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "app/choices/ChoiceKeys.h"
#include "app/choices/ChoicesFile.h"
#include "app/choices/UserFolders.h"
#include "app/dialogs/KeyField.h"
#include "app/window/PlayerSettings.h"
#include "game/DialogInputGuard.h"

namespace kuvaro {

void PrintTo(const PlayerChoices& c, std::ostream* out) {
    *out << "sound " << c.SoundOn << ", volume " << c.Volume << ", score " << c.ScoreShown
         << ", guide " << c.GuideShown << ", marker " << c.MarkerHighContrast << ", gamepads "
         << c.GamepadOn << ", language \"" << c.Language << "\", keys";
    for (const std::string& key : c.Keys)
        *out << " [" << key << "]";
}

namespace {

using namespace std::chrono_literals;

class PreferencesWindowTest : public ProgramFixture {
protected:
    // Every case starts from the default choices, whatever a test before it
    // left in the file.
    void SetUp() override {
        PlayerSettings::Save({});
        PlayerSettings::FinishSaving(5s);
        ProgramFixture::SetUp();
    }
    void TearDown() override {
        if (program_ && window().fullScreen()) window().setFullScreen(false);
        PlayerSettings::Save({});
        PlayerSettings::FinishSaving(5s);
        ProgramFixture::TearDown();
    }

    PreferencesDialog& dialog() { return program_->Preferences(); }
    GameTimers& timers() { return window().platform().timers(); }
    bool gameTimersStopped() {
        return !timers().isActive(GameTimer::Timer1) && !timers().isActive(GameTimer::TimerSec);
    }

    // Ctrl+, on the main window; the player waits for the window to come up,
    // and past the moment in which it takes no keys, then plays it; it is
    // closed with Escape unless the play closed it. The figure is then held
    // still again, unless the game is to play on.
    void inPreferences(const std::function<void(PreferencesDialog&)>& play, bool holdStill = true) {
        int shown = 0;
        ModalCloser player([&](QDialog& opened) {
            ++shown;
            EXPECT_TRUE(
                QTest::qWaitFor([&opened] { return QApplication::activeWindow() == &opened; }));
            QTest::qWait(static_cast<int>(DialogInputGuard::QuietMs) + 50);
            play(dialog());
            if (opened.isVisible()) type(Qt::Key_Escape);
        });
        QTest::keyClick(&window(), Qt::Key_Comma, Qt::ControlModifier);
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(dialog().isVisible());
        if (holdStill) holdFigureStill();
    }

    // A key pressed where the keyboard's focus is, as the player types it.
    // A key that types no character (a dead key) goes as a bare event, as
    // the test library knows no text for it.
    static void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (key < Qt::Key_Dead_Grave || key > Qt::Key_Dead_Longsolidusoverlay) {
            QTest::keyClick(focus, key, modifiers);
            return;
        }
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers);
            QApplication::sendEvent(focus, &event);
        }
    }
    template <typename Widget = QWidget>
    Widget* control(const char* name) {
        auto* widget = dialog().findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void focusOn(const char* name) {
        QWidget* widget = control(name);
        widget->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); })) << name;
    }
    // Presses the field of an action's key, then the key.
    void addKey(const char* field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        focusOn(field);
        type(Qt::Key_Space);
        ASSERT_TRUE(control<KeyField>(field)->listening());
        type(key, modifiers);
    }

    // The choices in the file, once every save has reached it.
    static PlayerChoices inFile() {
        EXPECT_TRUE(PlayerSettings::FinishSaving(5s));
        return ChoicesFrom(ReadIniValues(ReadChoicesFile(*ChoicesFilePath()).text));
    }
    void restartProgram() {
        program_.reset();
        program_ = KuvaroProgram::start(runtime_.path());
        ASSERT_TRUE(program_);
        program_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        holdFigureStill();
    }
};

TEST_F(PreferencesWindowTest, CtrlCommaOpensItOverThePausedGameWhichPlaysOnWhenItCloses) {
    window().platform().startTimer(GameTimer::Timer1);
    window().platform().startTimer(GameTimer::TimerSec);
    bool pausedWhileOpen = false;
    QPoint offsetFromMainWindow;
    const QWindow* transientParent = nullptr;
    inPreferences(
        [&](PreferencesDialog& opened) {
            pausedWhileOpen = state().Paused && gameTimersStopped();
            offsetFromMainWindow = opened.frameGeometry().topLeft() - window().framePosition();
            transientParent = opened.windowHandle()->transientParent();
            EXPECT_EQ(opened.windowTitle(), "Preferences");
            EXPECT_EQ(QApplication::focusWidget(), control("Sound"));
        },
        false);
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_EQ(offsetFromMainWindow, QPoint(70, 70));
    EXPECT_EQ(transientParent, &window());
    EXPECT_FALSE(state().Paused) << "Escape closed it and the game plays on";
    EXPECT_TRUE(timers().isActive(GameTimer::Timer1));
    EXPECT_TRUE(timers().isActive(GameTimer::TimerSec));
    holdFigureStill();
}

// Tab goes through every control in the order they stand, and round again.
TEST_F(PreferencesWindowTest, TabReachesEveryControlInOrder) {
    QStringList visited;
    inPreferences([&](PreferencesDialog&) {
        for (int press = 0; press < 22; ++press) {
            visited << QApplication::focusWidget()->objectName();
            type(Qt::Key_Tab);
        }
        visited << QApplication::focusWidget()->objectName();
    });
    EXPECT_EQ(
        visited,
        (QStringList{
            "Sound",         "Volume",       "ScoreShown",    "GuideShown",   "MarkerHighContrast",
            "FullScreen",    "GamepadOn",    "Language",      "KeyShiftLeft", "KeyShiftUp",
            "KeyShiftRight", "KeyShiftDown", "KeyTurn",       "KeyPause",     "KeySound",
            "KeyScore",      "KeyGuide",     "KeyFullScreen", "KeyHowToPlay", "RestoreDefaults",
            "CloseButton",   "Sound",        "Volume"}));
}

// The language is chosen from a list of each language by its own name, with
// the keyboard; it is kept in the file and said to hold from the next start,
// as the game's texts are made as it starts. The defaults follow the system.
TEST_F(PreferencesWindowTest, TheLanguageChosenIsKeptForTheNextStart) {
    QString told;
    inPreferences([&](PreferencesDialog& opened) {
        auto* list = control<QComboBox>("Language");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentData().toString(), QString()) << "the system's at first";
        focusOn("Language");
        for (int press = 0; press < 20 && list->currentData() != QStringLiteral("de"); ++press)
            type(Qt::Key_Down);
        EXPECT_EQ(list->currentText(), "Deutsch");
        told = opened.status();
    });
    EXPECT_EQ(told, "From its next start the game speaks Deutsch.");
    EXPECT_EQ(window().game().choices().Language, "de");
    EXPECT_EQ(inFile().Language, "de");

    inPreferences([&](PreferencesDialog&) {
        EXPECT_EQ(control<QComboBox>("Language")->currentText(), "Deutsch");
        ModalCloser::clickButton(dialog(), "RestoreDefaults");
    });
    EXPECT_EQ(inFile().Language, "");
}

struct ControlCase {
    const char* name;
    const char* control;
    Qt::Key key;
    std::function<void(PlayerChoices&)> change;
};

void PrintTo(const ControlCase& c, std::ostream* out) {
    *out << c.name;
}

class PreferencesControlTest : public PreferencesWindowTest,
                               public ::testing::WithParamInterface<ControlCase> {};

TEST_P(PreferencesControlTest, ChangesTheRunningGameAndTheFile) {
    PlayerChoices expected;
    GetParam().change(expected);
    inPreferences([&](PreferencesDialog&) {
        focusOn(GetParam().control);
        type(GetParam().key);
        // At once, while the window is still open.
        EXPECT_EQ(window().game().choices(), expected);
        EXPECT_EQ(window().scoreShown(), expected.ScoreShown);
        EXPECT_EQ(window().guideShown(), expected.GuideShown);
        EXPECT_EQ(window().markerHighContrast(), expected.MarkerHighContrast);
    });
    EXPECT_EQ(window().game().choices(), expected);
    EXPECT_EQ(inFile(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PreferencesControlTest,
    ::testing::Values(ControlCase{"SoundOff", "Sound", Qt::Key_Space,
                                  [](PlayerChoices& c) { c.SoundOn = false; }},
                      ControlCase{"VolumeStepDown", "Volume", Qt::Key_Left,
                                  [](PlayerChoices& c) { c.Volume = 50; }},
                      ControlCase{"VolumeToTheTop", "Volume", Qt::Key_End,
                                  [](PlayerChoices& c) { c.Volume = 100; }},
                      ControlCase{"ScoreShown", "ScoreShown", Qt::Key_Space,
                                  [](PlayerChoices& c) { c.ScoreShown = true; }},
                      ControlCase{"GuideShown", "GuideShown", Qt::Key_Space,
                                  [](PlayerChoices& c) { c.GuideShown = true; }},
                      ControlCase{"HighContrastMarker", "MarkerHighContrast", Qt::Key_Space,
                                  [](PlayerChoices& c) { c.MarkerHighContrast = true; }},
                      ControlCase{"GamepadsOff", "GamepadOn", Qt::Key_Space,
                                  [](PlayerChoices& c) { c.GamepadOn = false; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Full screen is the window's state, not a remembered choice.
TEST_F(PreferencesWindowTest, TheFullScreenBoxFillsTheScreen) {
    inPreferences([&](PreferencesDialog&) {
        focusOn("FullScreen");
        type(Qt::Key_Space);
        EXPECT_TRUE(window().fullScreen());
        type(Qt::Key_Space);
        EXPECT_FALSE(window().fullScreen());
    });
    EXPECT_EQ(inFile(), PlayerChoices{});
}

// The window is modal, so the game window hears no key: the keys of the
// choices it shows are handed to the game, which acts as in a pause, and
// the window shows what they did.
TEST_F(PreferencesWindowTest, TheChoiceKeysStillActAndTheWindowShowsThem) {
    inPreferences([&](PreferencesDialog&) {
        focusOn("GuideShown");
        type(Qt::Key_M);
        EXPECT_FALSE(window().game().choices().SoundOn);
        EXPECT_FALSE(control<QCheckBox>("Sound")->isChecked());
        EXPECT_FALSE(control<QSlider>("Volume")->isEnabled());
        type(Qt::Key_S);
        EXPECT_TRUE(window().scoreShown());
        EXPECT_TRUE(control<QCheckBox>("ScoreShown")->isChecked());
        type(Qt::Key_G);
        EXPECT_TRUE(window().guideShown());
        EXPECT_TRUE(control<QCheckBox>("GuideShown")->isChecked());
        type(Qt::Key_Plus);
        EXPECT_EQ(window().game().choices().Volume, 70);
        EXPECT_EQ(control<QSlider>("Volume")->value(), 70);
        EXPECT_TRUE(control<QSlider>("Volume")->isEnabled()) << "'+' turns the sound on";
        type(Qt::Key_F11);
        EXPECT_TRUE(window().fullScreen());
        EXPECT_TRUE(control<QCheckBox>("FullScreen")->isChecked());
        type(Qt::Key_F11);
        EXPECT_TRUE(state().Paused) << "the keys act alone, as in a pause";
        EXPECT_TRUE(dialog().isVisible());
    });
    const PlayerChoices now = inFile();
    EXPECT_TRUE(now.ScoreShown);
    EXPECT_TRUE(now.GuideShown);
    EXPECT_EQ(now.Volume, 70);
}

struct AddedKeyCase {
    const char* name;
    const char* field;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* portableName;
    PlayerAction action;
};

void PrintTo(const AddedKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class PreferencesAddedKeyTest : public PreferencesWindowTest,
                                public ::testing::WithParamInterface<AddedKeyCase> {
protected:
    void addTheKey() {
        inPreferences([&](PreferencesDialog& opened) {
            addKey(GetParam().field, GetParam().key, GetParam().modifiers);
            EXPECT_TRUE(opened.status().contains("added")) << opened.status().toStdString();
        });
        EXPECT_EQ(window().game().choices().Keys[indexOf(GetParam().action)],
                  GetParam().portableName);
        EXPECT_EQ(inFile().Keys[indexOf(GetParam().action)], GetParam().portableName);
    }
    void pressTheKey() {
        QTest::keyClick(&window(), GetParam().key, GetParam().modifiers);
        holdFigureStill();
    }
};

// Pressed on the main window, the added key does what the action's key does.
TEST_P(PreferencesAddedKeyTest, DoesWhatTheActionsKeyDoes) {
    addTheKey();
    removeFigure();
    placeLineOfFour(3, 12, 0, -1, 5);
    const GameState before = state();
    pressTheKey();
    switch (GetParam().action) {
        case PlayerAction::ShiftRight:
            EXPECT_EQ(state().MarkerX, before.MarkerX + 1);
            EXPECT_EQ(state().MoveCount, before.MoveCount + 1);
            break;
        case PlayerAction::Turn:
            EXPECT_TRUE(state().Figure.at(1, 2) && state().Figure.at(4, 2)) << "not turned";
            break;
        case PlayerAction::Pause:
            EXPECT_TRUE(state().Paused);
            break;
        case PlayerAction::Sound:
            EXPECT_FALSE(window().game().choices().SoundOn);
            EXPECT_EQ(window().notice(), Notice::SoundOff);
            break;
        default:
            ADD_FAILURE() << "no check for this action";
    }
}

// In the demo it ends the demo, and then acts, as any key of the game.
TEST_P(PreferencesAddedKeyTest, EndsTheDemoAsTheActionsKeyDoes) {
    addTheKey();
    window().game().RunMenuCommand(MenuCommand::Demo);
    ASSERT_TRUE(state().DemoMode);
    QTest::keyClick(&window(), GetParam().key, GetParam().modifiers);
    EXPECT_FALSE(state().DemoMode);
    EXPECT_FALSE(timers().isActive(GameTimer::TimerDemoSec));
    // The game's clock runs again, unless the key paused the game.
    EXPECT_NE(timers().isActive(GameTimer::TimerSec), state().Paused);
    holdFigureStill();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PreferencesAddedKeyTest,
    ::testing::Values(AddedKeyCase{"DShiftsRight", "KeyShiftRight", Qt::Key_D, Qt::NoModifier, "D",
                                   PlayerAction::ShiftRight},
                      AddedKeyCase{"WTurns", "KeyTurn", Qt::Key_W, Qt::NoModifier, "W",
                                   PlayerAction::Turn},
                      AddedKeyCase{"KeypadFivePauses", "KeyPause", Qt::Key_5, Qt::KeypadModifier,
                                   "Num+5", PlayerAction::Pause},
                      AddedKeyCase{"CtrlJTurnsTheSoundOff", "KeySound", Qt::Key_J,
                                   Qt::ControlModifier, "Ctrl+J", PlayerAction::Sound}),
    [](const auto& info) { return std::string(info.param.name); });

// A key added to nothing stays an ordinary key; the own key still works.
TEST_F(PreferencesWindowTest, OtherKeysStayAsTheyWere) {
    inPreferences([&](PreferencesDialog&) { addKey("KeyShiftRight", Qt::Key_D); });
    removeFigure();
    const int32_t markerX = state().MarkerX;
    QTest::keyClick(&window(), Qt::Key_F);
    QTest::keyClick(&window(), Qt::Key_Right);
    holdFigureStill();
    EXPECT_EQ(state().MarkerX, markerX + 1);
}

struct RefusedKeyCase {
    const char* name;
    const char* field;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* reason;
};

void PrintTo(const RefusedKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class PreferencesRefusedKeyTest : public PreferencesWindowTest,
                                  public ::testing::WithParamInterface<RefusedKeyCase> {};

// W is added to the pause first; every key of the table is then refused
// with its reason, and neither the game nor the file changes.
TEST_P(PreferencesRefusedKeyTest, IsRefusedWithItsReason) {
    QString reason;
    inPreferences([&](PreferencesDialog& opened) {
        addKey("KeyPause", Qt::Key_W);
        addKey(GetParam().field, GetParam().key, GetParam().modifiers);
        reason = opened.status();
        EXPECT_FALSE(control<KeyField>(GetParam().field)->listening());
    });
    EXPECT_EQ(reason.toStdString(), GetParam().reason);
    PlayerChoices expected;
    expected.Keys[indexOf(PlayerAction::Pause)] = "W";
    EXPECT_EQ(window().game().choices(), expected);
    EXPECT_EQ(inFile(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PreferencesRefusedKeyTest,
    ::testing::Values(RefusedKeyCase{"AnArrow", "KeyTurn", Qt::Key_Left, Qt::NoModifier,
                                     "Taken: Left is the key of \u201cShift the pile left\u201d."},
                      RefusedKeyCase{"M", "KeyTurn", Qt::Key_M, Qt::NoModifier,
                                     "Taken: M is the key of \u201cSound on or off\u201d."},
                      RefusedKeyCase{"SpaceToThePause", "KeyPause", Qt::Key_Space, Qt::NoModifier,
                                     "Taken: Space is the key of \u201cTurn the figure\u201d."},
                      RefusedKeyCase{"AddedToThePause", "KeyTurn", Qt::Key_W, Qt::NoModifier,
                                     "Taken: W is already added to \u201cPause\u201d."},
                      RefusedKeyCase{"CtrlN", "KeyTurn", Qt::Key_N, Qt::ControlModifier,
                                     "Kept for the game: Ctrl+N starts a new game."},
                      RefusedKeyCase{"CtrlQ", "KeyGuide", Qt::Key_Q, Qt::ControlModifier,
                                     "Kept for the game: Ctrl+Q quits."},
                      RefusedKeyCase{"F1", "KeyScore", Qt::Key_F1, Qt::NoModifier,
                                     "Kept for the game: F1 opens About."},
                      RefusedKeyCase{"CtrlComma", "KeyTurn", Qt::Key_Comma, Qt::ControlModifier,
                                     "Kept for the game: Ctrl+, opens the preferences."},
                      RefusedKeyCase{"Minus", "KeyHowToPlay", Qt::Key_Minus, Qt::NoModifier,
                                     "Kept for the game: - changes the volume."},
                      RefusedKeyCase{"ADeadKey", "KeyTurn", Qt::Key_Dead_Grave, Qt::NoModifier,
                                     "This key types nothing the game can name: choose another."}),
    [](const auto& info) { return std::string(info.param.name); });

// A modifier pressed and let go alone is no key; Escape keeps the key as it
// was, and Backspace takes it away.
TEST_F(PreferencesWindowTest, AModifierAloneEscapeAndBackspace) {
    QString alone;
    inPreferences([&](PreferencesDialog& opened) {
        addKey("KeyTurn", Qt::Key_W);
        focusOn("KeyTurn");
        type(Qt::Key_Space);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
        alone = opened.status();
        type(Qt::Key_Space);
        type(Qt::Key_Escape);
        EXPECT_TRUE(opened.isVisible()) << "Escape in the field closed the window";
        EXPECT_EQ(window().game().choices().Keys[indexOf(PlayerAction::Turn)], "W");
        type(Qt::Key_Space);
        type(Qt::Key_Backspace);
        EXPECT_EQ(control<KeyField>("KeyTurn")->text(), "None");
    });
    EXPECT_EQ(alone.toStdString(), "Shift alone is no key to play with: hold it with another key.");
    EXPECT_EQ(inFile(), PlayerChoices{});
}

TEST_F(PreferencesWindowTest, RestoreDefaultsPutsEveryChoiceBack) {
    PlayerChoices changed{.SoundOn = false,
                          .Volume = 20,
                          .ScoreShown = true,
                          .GuideShown = true,
                          .MarkerHighContrast = true};
    changed.Keys[indexOf(PlayerAction::Turn)] = "W";
    window().game().ChangeChoices(changed);
    ASSERT_EQ(inFile(), changed);
    inPreferences([&](PreferencesDialog&) {
        EXPECT_EQ(control<KeyField>("KeyTurn")->text(), "W");
        focusOn("RestoreDefaults");
        type(Qt::Key_Space);
        EXPECT_TRUE(control<QCheckBox>("Sound")->isChecked());
        EXPECT_EQ(control<QSlider>("Volume")->value(), PlayerChoices::DefaultVolume);
        EXPECT_FALSE(control<QCheckBox>("MarkerHighContrast")->isChecked());
        EXPECT_EQ(control<KeyField>("KeyTurn")->text(), "None");
    });
    EXPECT_EQ(window().game().choices(), PlayerChoices{});
    EXPECT_FALSE(window().scoreShown());
    EXPECT_FALSE(window().markerHighContrast());
    EXPECT_EQ(inFile(), PlayerChoices{});
}

// What a broken file holds that the game can use counts; the rest gives
// the defaults, and the window works on over it.
TEST_F(PreferencesWindowTest, ABrokenFileGivesWhatItCan) {
    program_.reset();
    QFile file(PlayerSettings::FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const char broken[] =
        "\xff\xfe\n[sound]\nvolume=loud\non=false\n[keys]\nturn=no such key\nsound=Left\n"
        "shift-left=A\nscore=A\n[display\nscore=maybe\x01\x00\n";
    file.write(broken, sizeof broken - 1);
    file.close();
    restartProgram();
    PlayerChoices expected{.SoundOn = false};
    expected.Keys[indexOf(PlayerAction::ShiftLeft)] = "A";
    EXPECT_EQ(window().game().choices(), expected);
    inPreferences([&](PreferencesDialog&) {
        EXPECT_FALSE(control<QCheckBox>("Sound")->isChecked());
        EXPECT_EQ(control<KeyField>("KeyShiftLeft")->text(), "A");
        EXPECT_EQ(control<KeyField>("KeyScore")->text(), "None");
        addKey("KeyScore", Qt::Key_X);
    });
    EXPECT_EQ(inFile().Keys[indexOf(PlayerAction::Score)], "X");
}

// Set without touching a file, kept by the next start.
TEST_F(PreferencesWindowTest, TheNextStartKeepsItAll) {
    inPreferences([&](PreferencesDialog&) {
        focusOn("Volume");
        type(Qt::Key_Home);
        type(Qt::Key_Right);
        focusOn("MarkerHighContrast");
        type(Qt::Key_Space);
        addKey("KeyShiftRight", Qt::Key_D);
    });
    ASSERT_TRUE(PlayerSettings::FinishSaving(5s));
    restartProgram();
    EXPECT_EQ(window().game().choices().Volume, 10);
    EXPECT_TRUE(window().markerHighContrast());
    removeFigure();
    const int32_t markerX = state().MarkerX;
    QTest::keyClick(&window(), Qt::Key_D);
    EXPECT_EQ(state().MarkerX, markerX + 1);
}

}  // namespace
}  // namespace kuvaro
