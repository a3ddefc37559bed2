// The landing guide on the simulated clock: the picture of every redraw
// carries where its flying figure will stop, and the figure, left alone, then
// stops exactly there.
#include <optional>

#include "RulesFixture.h"
#include "game/RandomGenerator.h"

namespace kuvaro {
namespace {

constexpr int32_t ParkingCell = 38;

// The board cells a landing of the picture's figure writes, where the guide
// says it stops.
std::vector<Cell> guideCells(const FramePicture& picture) {
    std::vector<Cell> cells;
    for (const Cell& c : blocksOf(picture.Figure)) {
        if (c.x >= 1 && c.y >= 1) cells.push_back({picture.Guide.X + c.x, picture.Guide.Y + c.y});
    }
    return cells;
}

// What the figure in flight did, step by step, until it stopped or left.
struct Flight {
    bool landed = false;
    std::vector<Cell> cells;  // where it landed
};

class LandingGuideTest : public RulesTest {
protected:
    const FramePicture& picture() { return platform().lastPicture(); }
    void nextStep() {
        const std::optional<int64_t> due = platform().nextTickAt(GameTimer::Timer1);
        ASSERT_TRUE(due.has_value());
        platform().advance(*due - platform().now());
    }
    // Lets the figure fly without a key. A landing fixes the figure where it
    // stood before its last step and parks it; a figure that leaves is
    // replaced by a spawn.
    Flight followTheFigure() {
        for (int step = 0; step < 100; ++step) {
            const GameState before = state();
            nextStep();
            if (state().FigureX == ParkingCell && state().FigureY == ParkingCell)
                return {true, figureBlocksOnBoard(before)};
            if (state().StepCount == 0) return {};
        }
        ADD_FAILURE() << "the figure neither landed nor left";
        return {};
    }
};

struct GuideCase {
    const char* name;
    // Brings the game to the frame whose guide is checked.
    void (*arrange)(LandingGuideTest& test, GameHarness& harness);
    GuideOutcome outcome;
    // Lands: where its blocks stop. FliesPast: Figure[0, 0] at its last step.
    std::vector<Cell> expected;
};

void PrintTo(const GuideCase& c, std::ostream* out) {
    *out << c.name;
}

void startWithLineOfFour(GameHarness& harness) {
    harness.platform.queueRandom({3});
    harness.startProgram();
    harness.platform.advance(250);  // blocks on (12, 17..20), flying down to the marker
}

void flyLineOfFour(GameHarness& harness, Cell marker, Cell at, Cell motion,
                   std::initializer_list<Cell> blocks) {
    harness.startProgram();
    resetToMarker(harness.state(), marker);
    placeBlocks(harness.state().Board, blocks);
    placeFlyingFigure(harness.state(), LineOfFour, at, motion);
    harness.platform.advance(250);
}

class GuideCaseTest : public LandingGuideTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideCaseTest, TheFrameShowsWhereTheFigureThenStops) {
    const GuideCase& c = GetParam();
    c.arrange(*this, harness);
    const FramePicture shown = picture();
    ASSERT_EQ(shown.Guide.Outcome, c.outcome);
    if (c.outcome == GuideOutcome::Lands) {
        EXPECT_EQ(guideCells(shown), c.expected);
    } else {
        EXPECT_EQ((Cell{shown.Guide.X, shown.Guide.Y}), c.expected.at(0));
    }

    const Flight flight = followTheFigure();
    EXPECT_EQ(flight.landed, c.outcome == GuideOutcome::Lands);
    if (flight.landed) {
        EXPECT_EQ(flight.cells, guideCells(shown));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GuideCaseTest,
                         ::testing::Values(
                             // The first figure, a line of four down column 12, onto the marker.
                             GuideCase{
                                 "StraightOntoThePile",
                                 [](LandingGuideTest&, GameHarness& h) { startWithLineOfFour(h); },
                                 GuideOutcome::Lands,
                                 {{12, 13}, {12, 14}, {12, 15}, {12, 16}}},
                             // Turned, it lies across columns 11..14 and stops on the marker.
                             GuideCase{"AfterATurn",
                                       [](LandingGuideTest&, GameHarness& h) {
                                           startWithLineOfFour(h);
                                           h.game.FormKeyDown(VK_SPACE);
                                       },
                                       GuideOutcome::Lands,
                                       {{11, 13}, {12, 13}, {13, 13}, {14, 13}}},
                             // The shift brings (11, 8) under the figure's column, above the
                             // marker it would otherwise meet.
                             GuideCase{"AfterAShift",
                                       [](LandingGuideTest&, GameHarness& h) {
                                           startWithLineOfFour(h);
                                           placeBlocks(h.state().Board, {{11, 8}});
                                           h.game.FormKeyDown(VK_RIGHT);
                                           ASSERT_EQ(h.state().MarkerX, 13);
                                       },
                                       GuideOutcome::Lands,
                                       {{12, 9}, {12, 10}, {12, 11}, {12, 12}}},
                             // A block in column 0 is never drawn but stops the figure all the
                             // same, with its blocks in column 1 and Figure[0, 0] at x = -1.
                             GuideCase{"OnAMarginBlockAtTheLowXEdge",
                                       [](LandingGuideTest&, GameHarness& h) {
                                           flyLineOfFour(h, {5, 5}, {10, 10}, {-1, 0}, {{0, 12}});
                                       },
                                       GuideOutcome::Lands,
                                       {{1, 11}, {1, 12}, {1, 13}, {1, 14}}},
                             // Stopped at the large-y edge with its top block above the play area.
                             GuideCase{"AboveTheLargeYEdge",
                                       [](LandingGuideTest&, GameHarness& h) {
                                           flyLineOfFour(h, {5, 5}, {10, 18}, {0, -1}, {{12, 17}});
                                       },
                                       GuideOutcome::Lands,
                                       {{12, 18}, {12, 19}, {12, 20}, {12, 21}}},
                             // Down column 5, past everything: its last step in play is at y = -1.
                             GuideCase{"PassingByDownwards",
                                       [](LandingGuideTest&, GameHarness& h) {
                                           flyLineOfFour(h, {12, 12}, {3, 15}, {0, -1}, {});
                                       },
                                       GuideOutcome::FliesPast,
                                       {{3, -1}}},
                             // Along rows 1..4 past the low-x edge, still in play at x = -1.
                             GuideCase{"PassingTheLowXEdge",
                                       [](LandingGuideTest&, GameHarness& h) {
                                           flyLineOfFour(h, {12, 12}, {10, 0}, {-1, 0}, {});
                                       },
                                       GuideOutcome::FliesPast,
                                       {{-1, 0}}},
                             // The demo's first figure, one step after the script launched it.
                             GuideCase{"DuringTheDemo",
                                       [](LandingGuideTest&, GameHarness& h) {
                                           h.startProgram();
                                           h.pressAt(DemoBallX, DemoBallY);
                                           h.platform.advance(1500);
                                           ASSERT_EQ(h.state().FigureX, 19);
                                       },
                                       GuideOutcome::Lands,
                                       {{10, 11}, {11, 11}, {11, 12}, {11, 13}}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LandingGuideTest, AFigureThatMeetsThePileOnItsFirstStepEndsTheGameWhereTheGuideSays) {
    platform().queueRandom({3});
    harness.startProgram();
    state().Board.set(12, 17, 1);  // just under the spawned line of four
    game().FormKeyDown(0);         // any key: the frame of the state as it is
    const std::vector<Cell> shown = guideCells(picture());
    EXPECT_EQ(shown, (std::vector<Cell>{{12, 18}, {12, 19}, {12, 20}, {12, 21}}));
    const Flight flight = followTheFigure();
    EXPECT_TRUE(flight.landed);
    EXPECT_EQ(flight.cells, shown);
    EXPECT_EQ(platform().messages().size(), 1u);
}

TEST_F(LandingGuideTest, NoGuideWithoutAFigureInPlay) {
    EXPECT_EQ(LandingGuide::Of(state()), LandingGuide{}) << "before the first spawn";
    startWithLineOfFour(harness);
    platform().advance(1250);  // landed on the marker, parked
    ASSERT_EQ(state().FigureX, ParkingCell);
    EXPECT_EQ(picture().Guide, LandingGuide{});
    // The idle spawn: a new shape where the last one left the bounds.
    state().SpawnSide = 3;
    nextStep();
    ASSERT_EQ(state().SpawnSide, -1);
    EXPECT_EQ(picture().Guide, LandingGuide{});
}

// Any board, any side, any shape: without a key, the figure stops exactly on
// the cells the guide showed in the frame of its spawn, or flies past when
// the guide said so. The pile does not change meanwhile: no ring stands on
// the board and fewer than 21 shifts have been made.
TEST_F(LandingGuideTest, WithoutKeysEveryFigureLandsWhereTheGuideShowedAtItsSpawn) {
    harness.startProgram();
    RandomGenerator random(2024);
    int landed = 0;
    int flewPast = 0;
    for (int board = 0; board < 400; ++board) {
        GameState& s = state();
        resetToMarker(s, {3 + random.Random(15), 3 + random.Random(15)});
        const int32_t percent = 3 + random.Random(25);
        for (int32_t x = 0; x <= BoardWidth + 1; ++x) {
            for (int32_t y = 0; y <= BoardHeight + 1; ++y) {
                if (random.Random(100) < percent) s.Board.set(x, y, 1);
            }
        }
        if (game().RingDistance() != 0) continue;  // its first ring test would cut it
        s.MoveCount = 0;
        // Parked: the next step spawns from a random side, an idle spawn too.
        s.Figure.clear();
        s.FigureX = ParkingCell;
        s.FigureY = ParkingCell;
        s.SpawnSide = random.Random(5) - 1;
        platform().queueRandom({random.Random(6)});
        nextStep();
        ASSERT_EQ(state().StepCount, 0);
        if (state().SpawnSide == -1) continue;  // the idle spawn leaves at once

        const FramePicture atSpawn = picture();
        const Flight flight = followTheFigure();
        ASSERT_EQ(flight.landed, atSpawn.Guide.Outcome == GuideOutcome::Lands) << "board " << board;
        if (flight.landed) {
            ASSERT_EQ(flight.cells, guideCells(atSpawn)) << "board " << board;
            ++landed;
        } else {
            ASSERT_EQ(atSpawn.Guide.Outcome, GuideOutcome::FliesPast) << "board " << board;
            ++flewPast;
        }
    }
    // Both outcomes came up often enough for the test to mean something.
    EXPECT_GT(landed, 100);
    EXPECT_GT(flewPast, 10);
}

}  // namespace
}  // namespace kuvaro
