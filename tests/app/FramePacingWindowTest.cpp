// Frames paced to the display in the real window: what the screen shows
// behind a modal, a burst of keys against single presses, and what a press
// picks while a frame is still to come.
#include <QApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <utility>
#include <vector>

#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "view/Picking.h"

namespace kuvaro {
namespace {

class FramePacingWindowTest : public ProgramFixture {
protected:
    bool waitForTheFrameAskedFor() {
        return QTest::qWaitFor([this] { return !window().framePending(); });
    }

    // The colour the screen shows at a world point of the window.
    QColor onScreenAt(double worldX, double worldY, double worldZ) {
        const QPoint point = windowPointOf(worldX, worldY, worldZ) * window().devicePixelRatio();
        const QImage shot = window().screen()->grabWindow(window().winId()).toImage();
        return shot.isNull() ? QColor() : shot.pixelColor(point);
    }

    PickValues pickAt(QPoint point) {
        QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, point);
        const PickValues pick{state().PickX, state().PickY};
        QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, point);
        return pick;
    }
};

bool sameColour(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           12;
}

// Notes what the screen shows at one point at the moment a message box is
// shown, before its own loop can draw anything.
class BehindTheMessageBox : public QObject {
public:
    explicit BehindTheMessageBox(std::function<QColor()> look) : look_(std::move(look)) {
        qApp->installEventFilter(this);
    }
    ~BehindTheMessageBox() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) && !seen) {
            colour = look_();
            seen = true;
        }
        return false;
    }
    QColor colour;
    bool seen = false;

private:
    std::function<QColor()> look_;
};

TEST_F(FramePacingWindowTest, TheEndOfGameMessageStandsOverAFrameWithTheFinalFigure) {
    window().raise();
    QTest::qWait(50);
    // A fresh line of four low on the right, flying left, with the pile one
    // step ahead of each block: its first step ends the game.
    GameState& s = state();
    s.Figure.clear();
    for (int j = 1; j <= 4; ++j) {
        s.Figure.set(2, j, 1);
        s.Board.set(15, 1 + j, 1);
    }
    s.FigureX = 14;
    s.FigureY = 1;
    s.FigureDX = -1;
    s.FigureDY = 0;
    s.StepCount = 0;
    const FigureGrid figure = s.Figure;
    const auto figureBlockOnScreen = [this] { return onScreenAt(16 - 10, 4 - 10, 0.8); };
    redraw();
    const QColor withFigure = figureBlockOnScreen();
    s.Figure.clear();
    redraw();
    const QColor withoutFigure = figureBlockOnScreen();
    ASSERT_FALSE(sameColour(withFigure, withoutFigure)) << withFigure.name().toStdString();

    // The spawn asked for the frame with the figure; it has not been drawn
    // when the figure's first step ends the game.
    s.Figure = figure;
    window().requestFrame(FramePicture::Of(state()));
    BehindTheMessageBox behind(figureBlockOnScreen);
    ModalCloser closer;
    window().game().Timer1Timer();
    holdFigureStill();

    ASSERT_TRUE(behind.seen);
    ASSERT_FALSE(closer.seen().empty());
    EXPECT_EQ(closer.seen()[0].text, "Game Stopt! You recive 0 bonus. Press OK for contune");
    EXPECT_TRUE(sameColour(behind.colour, withFigure))
        << behind.colour.name().toStdString() << " against " << withFigure.name().toStdString();
}

// Frames that show what the rules drew, not what they did right after: the
// tick's redraw is drawn at the window's next update, read back here from the
// depth of the frame the window presented.
class RulesPictureWindowTest : public FramePacingWindowTest {
protected:
    // One figure step as Timer1 runs it, and the frame it asked for.
    void stepAndWaitForTheFrame() {
        window().game().Timer1Timer();
        holdFigureStill();
        ASSERT_TRUE(waitForTheFrameAskedFor());
    }
    // Whether a pile block stands at board cell (x, y) in the frame on screen:
    // its sphere's top lies 0.8 above the board.
    bool blockShownAt(int x, int y) { return surfaceZAt(x - 10, y - 10, 0.8) > 0.6; }
};

TEST_F(RulesPictureWindowTest, TheFilledRingShowsUntilTheNextStep) {
    // The inner ring full, the ring at distance 2 all but the four cells that
    // a line of four flying left lands in: the landing cuts out the outer
    // ring, the step's redraw shows the inner one, and the ring test after
    // the redraw cuts that out too.
    GameState& s = state();
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (dx != 2 || dy == -2) s.Board.set(12 + dx, 12 + dy, 1);
        }
    }
    placeLineOfFour(12, 10, -1, 0, 5);

    stepAndWaitForTheFrame();
    ASSERT_EQ(playAreaBlockCount(state()), 1);
    for (int x = 11; x <= 13; ++x) {
        for (int y = 11; y <= 13; ++y)
            EXPECT_TRUE(blockShownAt(x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(blockShownAt(10, 12));
    EXPECT_FALSE(blockShownAt(14, 12));

    stepAndWaitForTheFrame();
    EXPECT_TRUE(blockShownAt(12, 12));
    EXPECT_FALSE(blockShownAt(11, 12));
    EXPECT_FALSE(blockShownAt(13, 13));
}

TEST_F(RulesPictureWindowTest, ARelocatedBlockMovesAtTheNextStep) {
    // More than twenty shifts: the ring test at the end of the step takes the
    // block at (-3, -3) from the marker and drops one at random.
    removeFigure();
    state().Board.set(9, 9, 1);
    state().MoveCount = 21;
    window().platform().seedRandom(3);

    stepAndWaitForTheFrame();
    ASSERT_EQ(state().Board.at(9, 9), 0);
    EXPECT_TRUE(blockShownAt(9, 9));

    stepAndWaitForTheFrame();
    EXPECT_FALSE(blockShownAt(9, 9));
}

TEST_F(RulesPictureWindowTest, TheEndOfGameMessageStandsOverTheFrameBeforeTheKey) {
    window().raise();
    QTest::qWait(50);
    // A line of four just spawned above the marker's column and a block; Up
    // brings the pile right under it, and the step the shift forces ends the
    // game before any redraw of the moved pile.
    GameState& s = state();
    s.Board.set(13, 12, 1);
    placeLineOfFour(11, 13, 0, -1, 0);
    const auto blockCellOnScreen = [this] { return onScreenAt(3, 2, 0.8); };
    const auto cellAboveOnScreen = [this] { return onScreenAt(3, 3, 0.8); };
    redraw();
    const QColor block = blockCellOnScreen();
    const QColor above = cellAboveOnScreen();
    ASSERT_FALSE(sameColour(block, above));
    // The last step's redraw, asked for and not drawn yet when the key comes.
    window().requestFrame(FramePicture::Of(state()));
    ASSERT_TRUE(window().framePending());

    BehindTheMessageBox behindAtTheBlock(blockCellOnScreen);
    BehindTheMessageBox behindAbove(cellAboveOnScreen);
    ModalCloser closer;
    QTest::keyClick(&window(), Qt::Key_Up);
    holdFigureStill();

    ASSERT_FALSE(closer.seen().empty());
    EXPECT_EQ(closer.seen()[0].text, "Game Stopt! You recive 0 bonus. Press OK for contune");
    ASSERT_TRUE(behindAtTheBlock.seen && behindAbove.seen);
    EXPECT_TRUE(sameColour(behindAtTheBlock.colour, block));
    EXPECT_TRUE(sameColour(behindAbove.colour, above));
}

// A drag or a resize draws the rules' latest picture again, with the new
// camera or size; what the rules changed since without asking for a frame
// waits for their next redraw. Paused, the sign stays over that picture.
TEST_F(RulesPictureWindowTest, DragsAndResizesDrawTheLatestPictureAgain) {
    removeFigure();
    redraw();
    QTest::keyClick(&window(), Qt::Key_P);
    ASSERT_TRUE(state().Paused);
    // The press redraws, as every press does; the drag after it only turns the view.
    QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 200));
    ASSERT_TRUE(waitForTheFrameAskedFor());
    state().Board.set(5, 5, 1);  // changed without a redraw
    QSignalSpy frames(&window(), &TfrmGL::frameSwapped);
    QTest::mouseMove(&window(), QPoint(50, 204));
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 204));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > 0 && !window().framePending(); }));
    EXPECT_FALSE(blockShownAt(5, 5));
    EXPECT_TRUE(blockShownAt(12, 12));

    window().resize(window().width() - 40, window().height() - 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > 1 && !window().framePending(); }));
    // The window system resizes the drawing surface a moment later and then
    // exposes the window again; the depths are read from that frame.
    QTest::qWait(100);
    QExposeEvent expose(QRegion(0, 0, window().width(), window().height()));
    QCoreApplication::sendEvent(&window(), &expose);
    EXPECT_FALSE(blockShownAt(5, 5));
    EXPECT_TRUE(blockShownAt(12, 12));
    EXPECT_TRUE(state().Paused);
}

struct GameSnapshot {
    std::vector<std::pair<int, int>> pile;
    int markerX = 0, markerY = 0, moveCount = 0, stepCount = 0;
    bool operator==(const GameSnapshot&) const = default;
};

void PrintTo(const GameSnapshot& g, std::ostream* out) {
    *out << g.pile.size() << " blocks, marker (" << g.markerX << ", " << g.markerY << "), "
         << g.moveCount << " moves, " << g.stepCount << " steps";
}

GameSnapshot snapshotOf(const GameState& s) {
    GameSnapshot g{{}, s.MarkerX, s.MarkerY, s.MoveCount, s.StepCount};
    for (int x = 1; x <= BoardWidth; ++x) {
        for (int y = 1; y <= BoardHeight; ++y) {
            if (s.Board.at(x, y)) g.pile.emplace_back(x, y);
        }
    }
    return g;
}

// Counts the key presses that reach the window.
class KeyPressCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        return false;
    }
};

class KeyBurstTest : public FramePacingWindowTest {
protected:
    static constexpr int Presses = 200;

    // A few blocks and the marker, and a figure that stands still and empty,
    // so that the forced steps neither land nor spawn. The relocation after
    // every 21 shifts draws from a generator seeded the same for both runs.
    void arrangeStart() {
        GameState& s = state();
        s.Board.clear();
        for (auto [x, y] : {std::pair{6, 6}, {3, 9}, {8, 14}, {14, 4}})
            s.Board.set(x, y, 1);
        s.MarkerX = 6;
        s.MarkerY = 6;
        s.MoveCount = 0;
        s.StepCount = 10;
        removeFigure();
        s.FigureDX = 0;
        s.FigureDY = 0;
        window().platform().seedRandom(7);
        redraw();
    }

    // Drifts up and to the right until the edges refuse, and turns between.
    static Qt::Key keyOfPress(int press) {
        constexpr std::array<Qt::Key, 8> pattern = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up,
                                                    Qt::Key_Left,  Qt::Key_Up,    Qt::Key_Down,
                                                    Qt::Key_Right, Qt::Key_Space};
        return pattern[press % pattern.size()];
    }
};

TEST_F(KeyBurstTest, ABurstOfPressesEndsWhereSinglePressesDo) {
    arrangeStart();
    QSignalSpy singleFrames(&window(), &TfrmGL::frameSwapped);
    for (int press = 0; press < Presses; ++press) {
        QTest::keyClick(&window(), keyOfPress(press));
        holdFigureStill();
        ASSERT_TRUE(waitForTheFrameAskedFor());
    }
    const GameSnapshot single = snapshotOf(state());
    const int singleFrameCount = static_cast<int>(singleFrames.count());

    arrangeStart();
    QSignalSpy burstFrames(&window(), &TfrmGL::frameSwapped);
    KeyPressCounter counter;
    window().installEventFilter(&counter);
    for (int press = 0; press < Presses; ++press) {
        QCoreApplication::postEvent(&window(),
                                    new QKeyEvent(QEvent::KeyPress, keyOfPress(press), {}));
    }
    const bool handled =
        QTest::qWaitFor([&] { return counter.presses == Presses && !window().framePending(); });
    holdFigureStill();
    ASSERT_TRUE(handled) << counter.presses;

    EXPECT_EQ(snapshotOf(state()), single);
    // Each shift made forced one step: some were made, and the edges refused
    // others of the 175 arrow presses.
    const int shiftsMade = single.stepCount - 10;
    EXPECT_GT(shiftsMade, 0);
    EXPECT_LT(shiftsMade, Presses * 7 / 8);
    // One frame for each single press; the burst is drawn once or twice.
    EXPECT_EQ(singleFrameCount, Presses);
    EXPECT_LE(burstFrames.count(), 3);
}

// The depth read at a press is that of the frame on screen; a frame still to
// come is not drawn for it. Here a pile block asked for but not yet drawn
// stands in front of the board at the point pressed; drawn, it would move the
// picked point into the next pick column.
TEST_F(FramePacingWindowTest, APressPicksFromTheFrameOnScreenNotFromOneStillToCome) {
    removeFigure();
    const QPoint point = windowPointOf(-6.65, 0.0, 0.0);
    redraw();
    const PickValues onBoard = pickAt(point);
    state().Board.set(3, 10, 1);
    redraw();
    const PickValues onBlock = pickAt(point);
    ASSERT_NE(onBoard.PickX, onBlock.PickX);

    state().Board.set(3, 10, 0);
    redraw();
    state().Board.set(3, 10, 1);
    window().requestFrame(FramePicture::Of(state()));
    EXPECT_EQ(pickAt(point).PickX, onBoard.PickX);
    ASSERT_TRUE(waitForTheFrameAskedFor());
    EXPECT_EQ(pickAt(point).PickX, onBlock.PickX);
}

}  // namespace
}  // namespace kuvaro
