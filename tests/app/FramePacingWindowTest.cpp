// Frames paced to the display in the real window: what the screen shows
// behind a modal, a burst of keys against single presses, and what a press
// picks while a frame is still to come.
#include <QApplication>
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
    window().requestFrame();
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
    window().requestFrame();
    EXPECT_EQ(pickAt(point).PickX, onBoard.PickX);
    ASSERT_TRUE(waitForTheFrameAskedFor());
    EXPECT_EQ(pickAt(point).PickX, onBlock.PickX);
}

}  // namespace
}  // namespace kuvaro
