// The score display in the real window: off, the frame is the rules' frame
// alone; on, it tells the bonus of the picture on screen, read back from the
// window and compared with the display painted for the value it should show;
// its picture is painted again only when a value changes; S is remembered.
#include <QFileInfo>
#include <QTest>

#include "ProgramFixture.h"
#include "app/window/PlayerSettings.h"
#include "view/FrameDrawing.h"
#include "view/OverlayPlaces.h"
#include "view/ScoreDisplay.h"
#include "view/SignImages.h"

namespace kuvaro {
namespace {

class ScoreWindowTest : public ProgramFixture {
protected:
    void TearDown() override {
        PlayerSettings::Save({});
        ProgramFixture::TearDown();
    }
    void showScore() {
        QTest::keyClick(&window(), Qt::Key_S);
        holdFigureStill();
        ASSERT_TRUE(window().scoreShown());
    }
    // The score as the window shows it, and as it is painted for values.
    QImage scoreOnScreen(const QImage& frame) { return frame.copy(ScorePlace(frame.size())); }
    static QImage scorePainted(const ScoreValues& values, QSize frame) {
        return PaintScore(values, ScorePlace(frame).size()).convertToFormat(QImage::Format_RGB888);
    }
};

TEST_F(ScoreWindowTest, OffTheFrameIsTheRulesFrameAloneOnOnlyItsPlaceChanges) {
    removeFigure();
    const QImage off = drawnFrame();
    DrawFrame(FramePicture::Of(state()));
    EXPECT_TRUE(lastFrame() == off);

    showScore();
    const QImage on = drawnFrame();
    const QRect place = ScorePlace(on.size());
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x) {
            const bool changed = on.pixel(x, y) != off.pixel(x, y);
            (place.contains(x, y) ? changedInside : changedOutside) += changed;
        }
    }
    EXPECT_GT(changedInside, place.width() * place.height() / 2);
    EXPECT_EQ(changedOutside, 0);
}

TEST_F(ScoreWindowTest, TheBonusOfARingCutShowsWithTheFrameOfTheCut) {
    showScore();
    // The ring's right side comes with a line of four that lands against it.
    GameState& s = state();
    for (const auto& [x, y] : {std::pair{11, 11}, {11, 12}, {11, 13}, {12, 11}, {12, 13}})
        s.Board.set(x, y, 1);
    placeLineOfFour(11, 9, -1, 0, 5);
    s.Bonus = 3;
    s.GameSeconds = 67;
    window().game().Timer1Timer();
    holdFigureStill();
    ASSERT_EQ(s.Bonus, 3 + 9);

    const QImage frame = lastFrame();
    EXPECT_TRUE(scoreOnScreen(frame) == scorePainted({12, 67, std::nullopt}, frame.size()));
    EXPECT_FALSE(scoreOnScreen(frame) == scorePainted({3, 67, std::nullopt}, frame.size()));
}

TEST_F(ScoreWindowTest, ItsPictureIsPaintedAgainOnlyWhenAValueChanges) {
    showScore();
    drawnFrame();
    const int64_t made = window().scoreDisplay().picturesMade();
    for (int frame = 0; frame < 5; ++frame)
        drawnFrame();
    EXPECT_EQ(window().scoreDisplay().picturesMade(), made);
    window().game().TimerSecTimer();  // a second of the game's clock
    drawnFrame();
    drawnFrame();
    EXPECT_EQ(window().scoreDisplay().picturesMade(), made + 1);
}

TEST_F(ScoreWindowTest, TheNextStartShowsTheScoreAgain) {
    showScore();
    program_.reset();
    program_ = KuvaroProgram::start(runtime_.path());
    ASSERT_TRUE(program_);
    EXPECT_TRUE(window().scoreShown());
}

// A results table with a best bonus: the display names it.
class ScoreWithResultsTest : public ScoreWindowTest {
protected:
    void SetUp() override {
        const QString existing = runtime_.resultsFilePath();
        const QString name =
            existing.isEmpty() ? QStringLiteral("stat.txt") : QFileInfo(existing).fileName();
        runtime_.overwrite(name, "Ann,40,300,,\r\nBob,25,200,,\r\n,,,,\r\n");
        ScoreWindowTest::SetUp();
    }
};

TEST_F(ScoreWithResultsTest, TheBestBonusOfTheTableIsShown) {
    showScore();
    state().Bonus = 5;
    state().GameSeconds = 0;
    const QImage frame = drawnFrame();
    EXPECT_TRUE(scoreOnScreen(frame) == scorePainted({5, 0, 40}, frame.size()));
}

}  // namespace
}  // namespace kuvaro
