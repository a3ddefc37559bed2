#include "HowToPlayScenes.h"

#include <initializer_list>

#include "Game.h"
#include "Keys.h"
#include "Shapes.h"

namespace kuvaro {

namespace {

// A stage on which the rules play a lesson out of sight: no clock, no sound,
// no dialogs; it keeps the last frame the rules drew.
class Stage : public Platform {
public:
    void startTimer(GameTimer) override {}
    void stopTimer(GameTimer) override {}
    bool timerRunning(GameTimer) const override { return false; }
    void FormPaint_(const FramePicture& picture) override { lastFrame_ = picture; }
    // A ring cut spawns the next figure; its shape does not matter here.
    int32_t Random(int32_t) override { return 0; }
    void showMessage(const std::string&) override {}
    void showNameDialog() override {}
    void showResultsDialog() override {}
    void showAboutDialog() override {}
    void showHowToPlay() override {}
    void showPreferences() override {}
    void closeMainWindow() override {}
    void playCue(Cue) override {}
    void choicesChanged(const PlayerChoices&) override {}
    void showNotice(Notice) override {}
    void showFullScreen(bool) override {}
    bool isFullScreen() const override { return false; }

    const FramePicture& lastFrame() const { return lastFrame_; }

private:
    FramePicture lastFrame_;
};

struct BoardCell {
    int32_t x;
    int32_t y;
};

// The marker at (10, 10) and the given pile blocks; StepCount far from a
// spawn, so no contact ends a game.
void LayOutBoard(GameState& s, std::initializer_list<BoardCell> pile) {
    s.Board.clear();
    s.MarkerX = 10;
    s.MarkerY = 10;
    s.Board.set(s.MarkerX, s.MarkerY, 1);
    for (const BoardCell& cell : pile)
        s.Board.set(cell.x, cell.y, 1);
    s.StepCount = 5;
    s.MoveCount = 0;
}

void LaunchFigure(GameState& s, int32_t shape, BoardCell at, BoardCell motion) {
    s.Figure.clear();
    for (const FigureCell& cell : Shapes[static_cast<std::size_t>(shape)])
        s.Figure.set(cell.i, cell.j, 1);
    s.FigureX = at.x;
    s.FigureY = at.y;
    s.FigureDX = motion.x;
    s.FigureDY = motion.y;
}

// Figure steps until the figure has landed (it is then parked).
void FlyUntilItLands(Game& game) {
    for (int step = 0; step < 40 && game.state().FigureX != 38; ++step)
        game.Timer1Timer();
}

// A line of three with a block beside its low end flies down column 11; the
// block at (11, 14) stands in its way long before the pile does.
HowToPlayScene FigureStopsAtFirstBlock(Game& game, const Stage& stage) {
    GameState& s = game.state();
    LayOutBoard(s, {{9, 10}, {11, 10}, {10, 9}, {11, 9}, {11, 14}});
    LaunchFigure(s, 2, {9, 17}, {0, -1});
    HowToPlayScene scene;
    scene.Before = FramePicture::Of(s);
    FlyUntilItLands(game);
    scene.After = stage.lastFrame();
    scene.Area = {4, 5, 16, 20};
    return scene;
}

// The figure comes from the large-x side; the up arrow shifts the pile and
// the marker one cell up and the figure one step on.
HowToPlayScene ShiftMovesFigure(Game& game, const Stage& stage) {
    GameState& s = game.state();
    LayOutBoard(s, {{9, 10}, {9, 9}, {10, 9}, {11, 9}, {8, 9}});
    LaunchFigure(s, 1, {13, 9}, {-1, 0});
    HowToPlayScene scene;
    scene.Before = FramePicture::Of(s);
    game.FormKeyDown(VK_UP);
    scene.After = stage.lastFrame();
    scene.Area = {4, 4, 19, 16};
    return scene;
}

// Seven cells of the ring around the marker are full; the line of three of
// the figure from the large-x side fills the last three at once. Column 9
// also holds a block far below, which goes with the ring.
HowToPlayScene RingAboutToFill(Game& game, const Stage& stage) {
    GameState& s = game.state();
    LayOutBoard(s, {{9, 9}, {9, 10}, {9, 11}, {10, 9}, {10, 11}, {9, 5}, {8, 10}, {10, 6}});
    LaunchFigure(s, 1, {12, 8}, {-1, 0});
    HowToPlayScene scene;
    scene.Before = FramePicture::Of(s);
    const int32_t bonus = s.Bonus;
    FlyUntilItLands(game);
    scene.After = stage.lastFrame();
    scene.BonusGained = s.Bonus - bonus;
    scene.Area = {4, 3, 18, 16};
    return scene;
}

}  // namespace

HowToPlayScene PlayLesson(Lesson lesson) {
    Stage stage;
    Game game(stage);
    switch (lesson) {
        case Lesson::FigureStopsAtFirstBlock:
            return FigureStopsAtFirstBlock(game, stage);
        case Lesson::ShiftMovesFigure:
            return ShiftMovesFigure(game, stage);
        case Lesson::RingAboutToFill:
            return RingAboutToFill(game, stage);
    }
    return {};
}

}  // namespace kuvaro
