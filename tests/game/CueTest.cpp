// The sound each event asks for, on the simulated clock: the event, then the
// cues the rules named, in order. The demo and a muted game ask for none.
#include <functional>

#include "RulesFixture.h"

namespace kuvaro {
namespace {

const Cell Marker{12, 12};

struct CueCase {
    const char* name;
    std::function<void(GameHarness&)> arrange;
    std::function<void(GameHarness&)> act;
    std::vector<Cue> cues;
};

void PrintTo(const CueCase& c, std::ostream* out) {
    *out << c.name;
}

// A line of four far off in the corner, flying out of the board.
void figureFarAway(GameHarness& h) {
    placeFlyingFigure(h.state(), LineOfFour, {-1, 0}, {-1, 0});
}

void fill(GameHarness& h, const std::vector<Cell>& cells) {
    for (const Cell& c : cells)
        h.state().Board.set(c.x, c.y, 1);
}

void press(GameHarness& h, uint16_t key) {
    h.game.MainWindowKeyDown(key, false, false);
}

void oneStep(GameHarness& h) {
    h.platform.advance(250);
}

class CueTest : public RulesTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(CueTest, EachEventNamesItsCueAfterItIsHandled) {
    harness.startProgram();
    resetToMarker(state(), Marker);
    GetParam().arrange(harness);
    platform().clearRecords();
    GetParam().act(harness);
    EXPECT_EQ(platform().cues(), GetParam().cues);
}

INSTANTIATE_TEST_SUITE_P(
    Events, CueTest,
    ::testing::Values(
        CueCase{"ShiftMade",
                figureFarAway,
                [](GameHarness& h) { press(h, VK_RIGHT); },
                {Cue::ShiftMade}},
        CueCase{"ShiftRefusedByTheEdgeIsSilent",
                [](GameHarness& h) {
                    figureFarAway(h);
                    fill(h, {{1, 5}});
                },
                [](GameHarness& h) { press(h, VK_LEFT); },
                {}},
        CueCase{"Turn", figureFarAway, [](GameHarness& h) { press(h, VK_SPACE); }, {Cue::Turn}},
        CueCase{"AnyOtherKeyIsSilent", figureFarAway, [](GameHarness& h) { press(h, 'A'); }, {}},
        CueCase{"FlightIsSilent", figureFarAway, oneStep, {}},
        CueCase{"Landing",
                [](GameHarness& h) {
                    // Blocks at (14, 11..14), one cell right of a column at 13.
                    placeFlyingFigure(h.state(), LineOfFour, {12, 10}, {-1, 0});
                    fill(h, {{13, 14}});
                },
                oneStep,
                {Cue::Landing}},
        CueCase{"LandingThatCutsTheRing",
                [](GameHarness& h) {
                    // The last three cells of the ring's right side come with the figure.
                    placeFlyingFigure(h.state(), LineOfFour, {11, 9}, {-1, 0});
                    fill(h, {{11, 11}, {11, 12}, {11, 13}, {12, 11}, {12, 13}});
                },
                oneStep,
                {Cue::Landing, Cue::RingCutNear}},
        CueCase{"LandingThatCutsBothRings",
                [](GameHarness& h) {
                    for (const Cell& c : ringCells(Marker, 1))
                        h.state().Board.set(c.x, c.y, 1);
                    for (const Cell& c : ringCells(Marker, 2)) {
                        if (c.x != 14 || c.y == 10) h.state().Board.set(c.x, c.y, 1);
                    }
                    placeFlyingFigure(h.state(), LineOfFour, {12, 10}, {-1, 0});
                },
                oneStep,
                {Cue::Landing, Cue::RingCutFar, Cue::RingCutNear}},
        CueCase{"ShiftThatBringsALanding",
                [](GameHarness& h) {
                    // Blocks at (15, 11..14) flying left; the pile moves under them.
                    placeFlyingFigure(h.state(), LineOfFour, {13, 10}, {-1, 0});
                    fill(h, {{13, 11}});
                },
                [](GameHarness& h) { press(h, VK_RIGHT); },
                {Cue::ShiftMade, Cue::Landing}},
        CueCase{"Relocation",
                [](GameHarness& h) {
                    figureFarAway(h);
                    fill(h, {{9, 9}});
                    h.state().MoveCount = 21;
                },
                oneStep,
                {Cue::BlockRelocated}},
        CueCase{"EndOfGameAndTheNextGame",
                [](GameHarness& h) {
                    placeFlyingFigure(h.state(), LineOfFour, {12, 10}, {-1, 0});
                    fill(h, {{13, 14}});
                    h.state().StepCount = 0;
                },
                oneStep,
                {Cue::GameOver, Cue::NewGame}},
        CueCase{"NewGameBall",
                figureFarAway,
                [](GameHarness& h) { h.pressAt(NewGameBallX, NewGameBallY); },
                {Cue::NewGame}},
        CueCase{"NewGameKey",
                figureFarAway,
                [](GameHarness& h) { h.game.MainWindowKeyDown(VK_N, true, false); },
                {Cue::NewGame}},
        CueCase{"MutedGame",
                [](GameHarness& h) {
                    figureFarAway(h);
                    h.game.SetChoices({.SoundOn = false});
                },
                [](GameHarness& h) {
                    press(h, VK_RIGHT);
                    press(h, VK_SPACE);
                    h.pressAt(NewGameBallX, NewGameBallY);
                },
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The demo runs unattended: a whole cycle, with two landings and a ring cut
// out, asks for no sound; the key that ends it is heard as in play.
TEST_F(RulesTest, TheDemoIsSilentUntilAKeyEndsIt) {
    harness.startProgram();
    harness.pressAt(DemoBallX, DemoBallY);
    platform().clearRecords();
    const int32_t bonus = state().Bonus;
    platform().advance(7800);
    ASSERT_EQ(state().Bonus, bonus + 8);
    EXPECT_TRUE(platform().cues().empty());

    game().MainWindowKeyDown(VK_SPACE, false, false);
    EXPECT_EQ(platform().cues(), std::vector<Cue>{Cue::Turn});
}

}  // namespace
}  // namespace kuvaro
