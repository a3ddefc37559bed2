// Keys the player adds to the game's actions, over simulated time: an added
// key does exactly what the action's own key does, in play, in a pause and in
// the demo; a key added to nothing stays an ordinary key; the keys that may
// not be added and why. Also the volume keys, and Ctrl+, which opens the
// preferences over a paused game, where the choice keys still act.
#include <optional>
#include <ostream>
#include <string>

#include "RulesFixture.h"

namespace kuvaro {
namespace {

using enum GameTimer;

const char* NameOf(PlayerAction action) {
    static constexpr const char* Names[] = {"ShiftLeft", "ShiftUp",    "ShiftRight", "ShiftDown",
                                            "Turn",      "Pause",      "Sound",      "Score",
                                            "Guide",     "FullScreen", "HowToPlay"};
    return Names[indexOf(action)];
}

// The letter K, as the window reads it without and with Control.
constexpr KeyStroke K{'K', false, "K"};
constexpr KeyStroke CtrlK{'K', true, "Ctrl+K"};

// Everything a key press can change that the player or the rules can see.
struct Outcome {
    std::vector<Cell> board;
    std::vector<Cell> figure;
    int32_t figureX, figureY, markerX, markerY, moveCount, stepCount, gameSeconds, bonus;
    bool demo, paused, fullScreen;
    PlayerChoices choices;
    std::vector<std::string> dialogs;
    std::vector<Cue> cues;
    Notice notice;
    int64_t paints;
    std::optional<int64_t> step, second, demoStep;

    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(GameHarness& h) {
    const GameState& s = h.state();
    FakePlatform& p = h.platform;
    return {blocksOf(s.Board),
            blocksOf(s.Figure),
            s.FigureX,
            s.FigureY,
            s.MarkerX,
            s.MarkerY,
            s.MoveCount,
            s.StepCount,
            s.GameSeconds,
            s.Bonus,
            s.DemoMode,
            s.Paused,
            p.isFullScreen(),
            p.choices(),
            p.dialogs(),
            p.cues(),
            p.notice(),
            p.paintCount(),
            p.nextTickAt(Timer1),
            p.nextTickAt(TimerSec),
            p.nextTickAt(TimerDemoSec)};
}

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "marker (" << o.markerX << ", " << o.markerY << "), figure at (" << o.figureX << ", "
         << o.figureY << "), moves " << o.moveCount << ", demo " << o.demo << ", paused "
         << o.paused << ", full screen " << o.fullScreen << ", sound " << o.choices.SoundOn
         << ", score " << o.choices.ScoreShown << ", guide " << o.choices.GuideShown << ", dialogs "
         << o.dialogs.size() << ", paints " << o.paints;
}

// Where the game stands when the key comes.
enum class Moment { Play, Pause, Demo };

struct AddedKeyCase {
    PlayerAction action;
    Moment moment;
};

void PrintTo(const AddedKeyCase& c, std::ostream* out) {
    static constexpr const char* Moments[] = {"InPlay", "InAPause", "InTheDemo"};
    *out << NameOf(c.action) << Moments[static_cast<int>(c.moment)];
}

// Two games played alike up to the key: one gets the action's own key, the
// other the key the player added to it.
class AddedKeyTest : public ::testing::TestWithParam<AddedKeyCase> {
protected:
    void SetUp() override {
        for (GameHarness* h : {&own, &added}) {
            h->platform.queueRandom({3});
            h->startProgram();
            h->platform.advance(1100);
            if (GetParam().moment == Moment::Pause) h->game.MainWindowKeyDown(VK_P, false, false);
            if (GetParam().moment == Moment::Demo) {
                h->pressAt(DemoBallX, DemoBallY);
                h->platform.advance(1400);  // the demo's first figure is on its way
            }
        }
        // Both know of the added key; only one presses it.
        PlayerChoices choices;
        choices.Keys[indexOf(GetParam().action)] = "K";
        own.game.SetChoices(choices);
        added.game.SetChoices(choices);
    }

    GameHarness own;
    GameHarness added;
};

TEST_P(AddedKeyTest, DoesExactlyWhatTheActionsOwnKeyDoes) {
    const PlayerAction action = GetParam().action;
    own.game.MainWindowKeyDown(ActionKeyCode(action), false, false);
    added.game.PlayerKeyDown(K, false);
    EXPECT_EQ(OutcomeOf(added), OutcomeOf(own));
    // And what follows from it, on the clock.
    own.platform.advance(3000);
    added.platform.advance(3000);
    EXPECT_EQ(OutcomeOf(added), OutcomeOf(own));
}

std::vector<AddedKeyCase> EveryActionAtEveryMoment() {
    std::vector<AddedKeyCase> cases;
    for (const Moment moment : {Moment::Play, Moment::Pause, Moment::Demo}) {
        for (const PlayerAction action : PlayerActions)
            cases.push_back({action, moment});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Actions, AddedKeyTest, ::testing::ValuesIn(EveryActionAtEveryMoment()),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

class PlayerKeysTest : public RulesTest {
protected:
    void SetUp() override { startWithShape(3); }
    void addKey(PlayerAction action, std::string name) {
        PlayerChoices choices = game().choices();
        choices.Keys[indexOf(action)] = std::move(name);
        game().SetChoices(choices);
    }
};

// Held with Control, an added key still reaches the rules as the action's
// key alone: Ctrl+K added to the sound turns it off, where Ctrl+M would not.
TEST_F(PlayerKeysTest, AnAddedKeyWithControlIsTheActionsKeyAlone) {
    addKey(PlayerAction::Sound, "Ctrl+K");
    game().PlayerKeyDown(CtrlK, false);
    EXPECT_FALSE(platform().choices().SoundOn);
    EXPECT_EQ(KeyForRules(game().choices().Keys, CtrlK), (RulesKey{VK_M, false}));
}

// K added to nothing, or to nothing any more, is just a key: in the demo it
// ends the demo and does nothing else.
TEST_F(PlayerKeysTest, AKeyWithNoActionStaysAnOrdinaryKey) {
    addKey(PlayerAction::Turn, "J");
    EXPECT_EQ(KeyForRules(game().choices().Keys, K), (RulesKey{'K', false}));
    EXPECT_EQ(KeyForRules(game().choices().Keys, CtrlK), (RulesKey{'K', true}));

    harness.pressAt(DemoBallX, DemoBallY);
    platform().advance(1400);
    const std::vector<Cell> figure = blocksOf(state().Figure);
    game().PlayerKeyDown(K, false);
    EXPECT_FALSE(state().DemoMode);
    EXPECT_TRUE(platform().isRunning(TimerSec));
    EXPECT_EQ(blocksOf(state().Figure), figure) << "K turned the figure";
}

// The own keys still do what they did beside an added one.
TEST_F(PlayerKeysTest, TheActionsOwnKeyKeepsWorking) {
    addKey(PlayerAction::ShiftRight, "D");
    state().Figure.clear();
    game().PlayerKeyDown({VK_RIGHT, false, "Right"}, false);
    game().PlayerKeyDown({'D', false, "D"}, false);
    EXPECT_EQ(state().MarkerX, 14);
}

struct JudgementCase {
    const char* name;
    KeyStroke stroke;
    PlayerAction action;
    KeyVerdict verdict;
};

void PrintTo(const JudgementCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyJudgementTest : public ::testing::TestWithParam<JudgementCase> {};

// W is already added to the turn, K to the pause.
TEST_P(KeyJudgementTest, TellsWhetherAndWhyAKeyMayBeAdded) {
    AddedKeys keys;
    keys[indexOf(PlayerAction::Turn)] = "W";
    keys[indexOf(PlayerAction::Pause)] = "K";
    const KeyVerdict verdict = JudgeAddedKey(keys, GetParam().action, GetParam().stroke);
    EXPECT_EQ(verdict.refusal, GetParam().verdict.refusal);
    EXPECT_EQ(verdict.owner, GetParam().verdict.owner);
    EXPECT_EQ(verdict.command, GetParam().verdict.command);
}

using enum PlayerAction;
using enum KeyRefusal;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyJudgementTest,
    ::testing::Values(
        JudgementCase{"AFreeLetter", {'D', false, "D"}, ShiftRight, {}},
        JudgementCase{"AFreeLetterWithControl", {'D', true, "Ctrl+D"}, Sound, {}},
        JudgementCase{"AKeyTheRulesHaveNoCodeFor", {0, false, "Num+8"}, ShiftUp, {}},
        JudgementCase{"TheSameKeyAgain", {'W', false, "W"}, Turn, {}},
        JudgementCase{"AddedToAnother", {'W', false, "W"}, ShiftUp, {AddedKey, Turn}},
        JudgementCase{"AnArrow", {VK_LEFT, false, "Left"}, Turn, {OwnKey, ShiftLeft}},
        JudgementCase{
            "AnArrowWithControl", {VK_LEFT, true, "Ctrl+Left"}, Turn, {OwnKey, ShiftLeft}},
        JudgementCase{"ItsOwnKey", {VK_SPACE, false, "Space"}, Turn, {OwnKey, Turn}},
        JudgementCase{"PWithShift", {VK_P, false, "Shift+P"}, Sound, {OwnKey, Pause}},
        JudgementCase{"ThePauseKey", {VK_PAUSE, false, "Pause"}, Sound, {OwnKey, Pause}},
        JudgementCase{"M", {VK_M, false, "M"}, Turn, {OwnKey, Sound}},
        JudgementCase{"S", {VK_S, false, "S"}, Turn, {OwnKey, Score}},
        JudgementCase{"G", {VK_G, false, "G"}, Turn, {OwnKey, Guide}},
        JudgementCase{"H", {VK_H, false, "H"}, Turn, {OwnKey, HowToPlay}},
        JudgementCase{"F11", {VK_F11, false, "F11"}, Turn, {OwnKey, FullScreen}},
        JudgementCase{"Escape", {VK_ESCAPE, false, "Esc"}, Turn, {OwnKey, FullScreen}},
        JudgementCase{"CtrlN", {VK_N, true, "Ctrl+N"}, Turn, {Command, Turn, MenuCommand::NewGame}},
        JudgementCase{"CtrlShiftN",
                      {VK_N, true, "Ctrl+Shift+N"},
                      Turn,
                      {Command, Turn, MenuCommand::NewGame}},
        JudgementCase{"NAlone", {VK_N, false, "N"}, Turn, {}},
        JudgementCase{"CtrlQ", {VK_Q, true, "Ctrl+Q"}, Pause, {Command, Pause, MenuCommand::Exit}},
        JudgementCase{"F1", {VK_F1, false, "F1"}, Pause, {Command, Pause, MenuCommand::About}},
        JudgementCase{
            "ShiftF1", {VK_F1, false, "Shift+F1"}, Pause, {Command, Pause, MenuCommand::About}},
        JudgementCase{"CtrlComma", {VK_OEM_COMMA, true, "Ctrl+,"}, Guide, {PreferencesKey, Guide}},
        JudgementCase{"CommaAlone", {VK_OEM_COMMA, false, ","}, Guide, {}},
        JudgementCase{"Minus", {VK_OEM_MINUS, false, "-"}, Guide, {VolumeKey, Guide}},
        JudgementCase{"Plus", {VK_OEM_PLUS, false, "+"}, Guide, {VolumeKey, Guide}},
        JudgementCase{"Equals", {VK_OEM_PLUS, false, "="}, Guide, {VolumeKey, Guide}}),
    [](const auto& info) { return std::string(info.param.name); });

class VolumeKeysTest : public RulesTest {
protected:
    void SetUp() override { harness.startProgram(); }
    void press(uint16_t key, bool autoRepeat = false) {
        game().MainWindowKeyDown(key, false, autoRepeat);
    }
};

TEST_F(VolumeKeysTest, MinusAndPlusStepTheVolumeByTenWithinItsScale) {
    ASSERT_EQ(game().choices().Volume, 60);
    press(VK_OEM_MINUS);
    EXPECT_EQ(platform().choices().Volume, 50);
    for (int i = 0; i < 7; ++i)
        press(VK_OEM_MINUS);
    EXPECT_EQ(platform().choices().Volume, 0);
    press(VK_OEM_PLUS);
    EXPECT_EQ(platform().choices().Volume, 10);
    for (int i = 0; i < 12; ++i)
        press(VK_OEM_PLUS);
    EXPECT_EQ(platform().choices().Volume, 100);
    EXPECT_EQ(game().choices().Volume, 100);
}

// As M: the key's own handling first (the demo ends, the step period starts
// again, the frame is redrawn), then the volume and its notice for a second.
TEST_F(VolumeKeysTest, AVolumeKeyActsAfterTheKeysOwnHandlingWithANoticeForASecond) {
    harness.pressAt(DemoBallX, DemoBallY);
    platform().advance(100);
    const int64_t paints = platform().paintCount();
    press(VK_OEM_PLUS);
    EXPECT_FALSE(state().DemoMode);
    EXPECT_EQ(platform().nextTickAt(Timer1), 350);
    EXPECT_EQ(platform().paintCount(), paints + 1);
    EXPECT_EQ(platform().choices().Volume, 70);
    EXPECT_EQ(platform().notice(), Notice::Volume);
    platform().advance(999);
    EXPECT_EQ(platform().notice(), Notice::Volume);
    platform().advance(1);
    EXPECT_EQ(platform().notice(), Notice::None);
}

// A held key would race to an end of the scale; each press is one step.
TEST_F(VolumeKeysTest, AHeldVolumeKeyStepsOnce) {
    press(VK_OEM_MINUS);
    press(VK_OEM_MINUS, true);
    press(VK_OEM_MINUS, true);
    EXPECT_EQ(platform().choices().Volume, 50);
}

// As the desktop's volume keys: a player who asks for a level wants to hear it.
TEST_F(VolumeKeysTest, AVolumeKeyTurnsTheSoundOn) {
    press(VK_M);
    ASSERT_FALSE(platform().choices().SoundOn);
    press(VK_OEM_MINUS);
    EXPECT_TRUE(platform().choices().SoundOn);
    EXPECT_EQ(platform().choices().Volume, 50);
}

TEST_F(VolumeKeysTest, InAPauseTheyActAloneAndThePauseHolds) {
    press(VK_P);
    const int64_t paints = platform().paintCount();
    press(VK_OEM_PLUS);
    EXPECT_TRUE(state().Paused);
    EXPECT_FALSE(platform().isRunning(Timer1));
    EXPECT_EQ(platform().paintCount(), paints);
    EXPECT_EQ(platform().choices().Volume, 70);
}

// With Control they are ordinary keys: they end a pause and change nothing.
TEST_F(VolumeKeysTest, WithControlTheyAreOrdinaryKeys) {
    press(VK_P);
    game().MainWindowKeyDown(VK_OEM_MINUS, true, false);
    EXPECT_FALSE(state().Paused);
    EXPECT_EQ(platform().choiceChanges(), 0);
}

class PreferencesKeyTest : public RulesTest {
protected:
    void SetUp() override { harness.startProgram(); }
    void pressCtrlComma() { game().MainWindowKeyDown(VK_OEM_COMMA, true, false); }
    bool gameTimersStopped() {
        return !platform().isRunning(Timer1) && !platform().isRunning(TimerSec);
    }
};

// Ctrl+, opens the preferences over a game paused as P pauses it; closed,
// the game plays on with full new periods.
TEST_F(PreferencesKeyTest, CtrlCommaPausesTheGameWhileThePreferencesAreOpen) {
    platform().advance(100);
    bool pausedWhileOpen = false;
    platform().onPreferences = [&] {
        pausedWhileOpen = state().Paused && gameTimersStopped() && platform().lastPicture().Paused;
        platform().advance(5000);
    };
    pressCtrlComma();
    EXPECT_EQ(platform().dialogs(), (std::vector<std::string>{"preferences"}));
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_FALSE(state().Paused);
    EXPECT_EQ(state().GameSeconds, 0);
    EXPECT_EQ(platform().nextTickAt(Timer1), 5100 + 250);
    EXPECT_EQ(platform().nextTickAt(TimerSec), 5100 + 1000);
}

TEST_F(PreferencesKeyTest, FromAPauseTheGameStaysPaused) {
    game().MainWindowKeyDown(VK_P, false, false);
    pressCtrlComma();
    EXPECT_EQ(platform().dialogs().size(), 1u);
    EXPECT_TRUE(state().Paused);
    EXPECT_TRUE(gameTimersStopped());
}

TEST_F(PreferencesKeyTest, CtrlCommaEndsTheDemoAsAnyKey) {
    harness.pressAt(DemoBallX, DemoBallY);
    pressCtrlComma();
    EXPECT_FALSE(state().DemoMode);
    EXPECT_TRUE(platform().isRunning(TimerSec));
}

TEST_F(PreferencesKeyTest, ACommaWithoutControlIsJustAKey) {
    game().MainWindowKeyDown(VK_OEM_COMMA, false, false);
    EXPECT_TRUE(platform().dialogs().empty());
}

// Inside the preferences the keys of the choices it shows act on the game
// as in a pause, the keys added to them too; the rest are the window's.
TEST_F(PreferencesKeyTest, InsideThePreferencesTheChoiceKeysActAndThePauseHolds) {
    PlayerChoices choices;
    choices.Keys[indexOf(PlayerAction::Guide)] = "K";
    choices.Keys[indexOf(PlayerAction::ShiftLeft)] = "J";
    game().SetChoices(choices);
    std::vector<bool> taken;
    platform().onPreferences = [&] {
        const int64_t paints = platform().paintCount();
        for (const KeyStroke& stroke :
             {KeyStroke{VK_M, false, "M"}, KeyStroke{VK_S, false, "S"}, K,
              KeyStroke{VK_F11, false, "F11"}, KeyStroke{VK_OEM_MINUS, false, "-"},
              KeyStroke{VK_P, false, "P"}, KeyStroke{VK_LEFT, false, "Left"},
              KeyStroke{'J', false, "J"}, KeyStroke{VK_H, false, "H"},
              KeyStroke{VK_M, true, "Ctrl+M"}, KeyStroke{VK_ESCAPE, false, "Esc"}}) {
            taken.push_back(game().PreferencesKeyDown(stroke, false));
        }
        EXPECT_TRUE(state().Paused);
        EXPECT_TRUE(gameTimersStopped());
        EXPECT_EQ(platform().paintCount(), paints);
        EXPECT_EQ(state().MarkerX, 12);
        // A held key changes nothing more.
        EXPECT_TRUE(game().PreferencesKeyDown({VK_S, false, "S"}, true));
    };
    pressCtrlComma();
    EXPECT_EQ(taken, (std::vector<bool>{true, true, true, true, true, false, false, false, false,
                                        false, false}));
    EXPECT_EQ(platform().dialogs(), (std::vector<std::string>{"preferences"}));
    const PlayerChoices& now = platform().choices();
    EXPECT_TRUE(now.SoundOn) << "'-' turns the sound on again";
    EXPECT_EQ(now.Volume, 50);
    EXPECT_TRUE(now.ScoreShown);
    EXPECT_TRUE(now.GuideShown);
    EXPECT_TRUE(platform().isFullScreen());
}

TEST_F(PreferencesKeyTest, ChoicesChangedInTheWindowActAtOnce) {
    PlayerChoices choices;
    choices.MarkerHighContrast = true;
    choices.Keys[indexOf(PlayerAction::Turn)] = "W";
    game().ChangeChoices(choices);
    EXPECT_EQ(platform().choices(), choices);
    EXPECT_EQ(game().choices(), choices);
}

}  // namespace
}  // namespace kuvaro
