// The landing guide in the real window, read back from the frame: off, the
// frame is the rules' frame alone; on, the outline stands on the cells where
// the figure then lands, or its lane runs to the edge; it writes no depth, so
// picking is as before; and G is remembered.
#include <GL/gl.h>

#include <QTest>
#include <vector>

#include "ProgramFixture.h"
#include "app/window/PlayerSettings.h"
#include "view/FrameDrawing.h"
#include "view/Picking.h"

namespace kuvaro {
namespace {

struct BoardCell {
    int x;
    int y;
    bool operator==(const BoardCell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BoardCell& cell) {
    return out << '(' << cell.x << ", " << cell.y << ')';
}

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

class GuideWindowTest : public ProgramFixture {
protected:
    void TearDown() override {
        PlayerSettings::Save({});
        ProgramFixture::TearDown();
    }
    void showGuide() {
        QTest::keyClick(&window(), Qt::Key_G);
        holdFigureStill();
        ASSERT_TRUE(window().guideShown());
    }
    // Where the board rectangle appears on the frame (device pixels, y
    // downward), in the starting view the window keeps.
    QRect onFrame(double left, double bottom, double right, double top) {
        window().makeCurrent();
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
        for (const double x : {left, right}) {
            for (const double y : {bottom, top}) {
                const WindowPoint p = ProjectToWindow(x - 10, y - 10, 0.0, deviceHeight());
                xMin = std::min(xMin, p.x);
                xMax = std::max(xMax, p.x);
                yMin = std::min(yMin, p.y);
                yMax = std::max(yMax, p.y);
            }
        }
        return QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax)).toAlignedRect();
    }
    QRect cellsOnFrame(const std::vector<BoardCell>& cells) {
        QRect area;
        for (const BoardCell& c : cells)
            area |= onFrame(c.x - 0.5, c.y - 0.5, c.x + 0.5, c.y + 0.5);
        return area;
    }
    // The smallest rectangle holding every pixel that differs.
    static QRect changedArea(const QImage& a, const QImage& b) {
        QRect area;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }
    // Figure steps until the figure has landed; the board's new blocks.
    std::vector<BoardCell> letItLand() {
        std::vector<BoardCell> before;
        for (int x = 1; x <= BoardWidth; ++x) {
            for (int y = 1; y <= BoardHeight; ++y) {
                if (state().Board.at(x, y)) before.push_back({x, y});
            }
        }
        for (int step = 0; step < 40 && state().FigureX != 38; ++step)
            window().game().Timer1Timer();
        holdFigureStill();
        std::vector<BoardCell> landed;
        for (int x = 1; x <= BoardWidth; ++x) {
            for (int y = 1; y <= BoardHeight; ++y) {
                if (state().Board.at(x, y) &&
                    std::find(before.begin(), before.end(), BoardCell{x, y}) == before.end())
                    landed.push_back({x, y});
            }
        }
        return landed;
    }
};

// A line of four flies down column 5 toward a block at (5, 4).
void aimAtTheBlock(GameState& s) {
    s.Board.set(5, 4, 1);
}

TEST_F(GuideWindowTest, OffTheFrameIsTheRulesFrameAlone) {
    aimAtTheBlock(state());
    placeLineOfFour(3, 12, 0, -1, 5);
    const QImage off = drawnFrame();
    DrawFrame(FramePicture::Of(state()));
    EXPECT_TRUE(lastFrame() == off);
}

TEST_F(GuideWindowTest, TheOutlineStandsOnTheCellsWhereTheFigureThenLands) {
    aimAtTheBlock(state());
    placeLineOfFour(3, 12, 0, -1, 5);
    const QImage off = drawnFrame();
    showGuide();
    const QImage on = drawnFrame();
    const QRect drawn = changedArea(off, on);
    ASSERT_FALSE(drawn.isEmpty()) << "no guide in the frame";

    const std::vector<BoardCell> landed = letItLand();
    ASSERT_EQ(landed, (std::vector<BoardCell>{{5, 5}, {5, 6}, {5, 7}, {5, 8}}));
    // The outline runs round those four cells, its lines a few pixels wide.
    const QRect cells = cellsOnFrame(landed);
    const int slack = 3 * qRound(window().devicePixelRatio());
    EXPECT_TRUE(cells.adjusted(-slack, -slack, slack, slack).contains(drawn))
        << describe(drawn) << " drawn, cells at " << describe(cells);
    EXPECT_TRUE(drawn.adjusted(-slack, -slack, slack, slack).contains(cells));
}

TEST_F(GuideWindowTest, AFigureThatFliesPastShowsItsLaneToTheEdge) {
    placeLineOfFour(3, 12, 0, -1, 5);  // column 5 holds no block
    const QImage off = drawnFrame();
    showGuide();
    const QRect drawn = changedArea(off, drawnFrame());
    // From the figure's lowest block (row 13) down to the board's edge.
    const QRect lane = onFrame(4.5, 0.0, 5.5, 12.5);
    const int slack = 3 * qRound(window().devicePixelRatio());
    EXPECT_TRUE(lane.adjusted(-slack, -slack, slack, slack).contains(drawn))
        << describe(drawn) << " drawn, lane at " << describe(lane);
    EXPECT_GT(drawn.height(), lane.height() * 9 / 10);
}

TEST_F(GuideWindowTest, TheGuideWritesNoDepthSoPickingIsAsBefore) {
    aimAtTheBlock(state());
    placeLineOfFour(3, 12, 0, -1, 5);
    drawnFrame();
    const std::vector<float> off = depthOfLastFrame();
    showGuide();
    drawnFrame();
    EXPECT_TRUE(depthOfLastFrame() == off);
}

TEST_F(GuideWindowTest, TheNextStartShowsTheGuideAgain) {
    showGuide();
    program_.reset();
    program_ = KuvaroProgram::start(runtime_.path());
    ASSERT_TRUE(program_);
    EXPECT_TRUE(window().guideShown());
    EXPECT_TRUE(PlayerSettings::Load().GuideShown);
}

}  // namespace
}  // namespace kuvaro
