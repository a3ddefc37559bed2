// M in the real window: the "Sound off" sign over the bottom of the frame for
// about a second, nothing else of the frame changed, and the choice kept for
// the next start of the game.
#include <GL/gl.h>

#include <QImage>
#include <QTest>

#include "ProgramFixture.h"
#include "app/PlayerSettings.h"

namespace kuvaro {
namespace {

class NoticeWindowTest : public ProgramFixture {
protected:
    void TearDown() override {
        PlayerSettings::Save({});
        ProgramFixture::TearDown();
    }
    // The frame on screen, read back from the window's back buffer after the
    // latest picture is drawn again (as an expose draws it).
    QImage frameOnScreen() {
        QTest::qWait(20);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window().framePending(); }));
        window().RC()->makeCurrent(&window());
        const int side = qRound(window().height() * window().devicePixelRatio());
        QImage image(side, side, QImage::Format_RGB888);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, side, side, GL_RGB, GL_UNSIGNED_BYTE, image.bits());
        return image.mirrored();
    }
    void drawAgain() {
        QExposeEvent expose(QRegion(0, 0, window().width(), window().height()));
        QCoreApplication::sendEvent(&window(), &expose);
    }
};

// The notice spans 0.35 to 0.65 of the width and 0.86 to 0.96 of the height
// (y downward); pixels near its edges may go either way.
bool inNotice(const QImage& frame, QPoint at, int margin) {
    const double side = frame.width();
    return at.x() >= 0.35 * side - margin && at.x() <= 0.65 * side + margin &&
           at.y() >= 0.86 * side - margin && at.y() <= 0.96 * side + margin;
}

TEST_F(NoticeWindowTest, MShowsSoundOffForASecondOverTheBottomOfTheFrame) {
    removeFigure();
    redraw();
    const QImage before = frameOnScreen();
    QTest::keyClick(&window(), Qt::Key_M);
    holdFigureStill();
    drawAgain();
    const QImage withNotice = frameOnScreen();

    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QPoint at(x, y);
            const bool changed = withNotice.pixel(at) != before.pixel(at);
            if (inNotice(before, at, -3)) changedInside += changed;
            if (!inNotice(before, at, 3)) changedOutside += changed;
        }
    }
    EXPECT_GT(changedInside, before.width() * before.width() / 100);
    EXPECT_EQ(changedOutside, 0);

    QTest::qWait(1300);
    drawAgain();
    EXPECT_TRUE(frameOnScreen() == before);
}

TEST_F(NoticeWindowTest, TheNextStartKeepsTheSoundOff) {
    QTest::keyClick(&window(), Qt::Key_M);
    holdFigureStill();
    EXPECT_FALSE(window().game().choices().SoundOn);
    program_.reset();
    program_ = KuvaroProgram::start(runtime_.path());
    ASSERT_TRUE(program_);
    EXPECT_FALSE(window().game().choices().SoundOn);
}

}  // namespace
}  // namespace kuvaro
