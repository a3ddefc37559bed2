// The first start's hint in the real window: with no choices file yet, the
// sign below the board says which keys show the keys and how to play for
// about five seconds, and never again; a returning player never sees it.
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "ProgramFixture.h"
#include "app/window/PlayerSettings.h"
#include "view/FrameDrawing.h"
#include "view/NoticeSign.h"
#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {
namespace {

class FirstStartTest : public ProgramFixture {
protected:
    void SetUp() override {
        QFile::remove(PlayerSettings::FilePath());
        ASSERT_FALSE(PlayerSettings::FileExists());
        started_.start();
        ProgramFixture::SetUp();
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        PlayerSettings::Save({});
    }
    QElapsedTimer started_;
};

TEST_F(FirstStartTest, TheHintStandsForAboutFiveSecondsAndNeverAgain) {
    EXPECT_EQ(window().notice(), Notice::FirstHint);
    EXPECT_TRUE(PlayerSettings::FileExists());
    removeFigure();
    const QImage frame = drawnFrame();
    const QRect place = HintPlace(frame.size());
    const QImage painted = PaintWordSign(NoticeText(Notice::FirstHint), place.size())
                               .convertToFormat(QImage::Format_RGB888);
    EXPECT_TRUE(frame.copy(place) == painted);

    ASSERT_TRUE(QTest::qWaitFor([this] { return window().notice() == Notice::None; }, 7000));
    EXPECT_GE(started_.elapsed(), 4500);
    EXPECT_LE(started_.elapsed(), 6500);
    const QImage after = drawnFrame();
    DrawFrame(FramePicture::Of(state()));
    EXPECT_TRUE(lastFrame() == after) << "more than the rules' frame after the hint";

    program_.reset();
    program_ = KuvaroProgram::start(runtime_.path());
    ASSERT_TRUE(program_);
    EXPECT_EQ(window().notice(), Notice::None);
}

TEST_F(ProgramFixture, AReturningPlayerSeesNoHint) {
    EXPECT_EQ(window().notice(), Notice::None);
    EXPECT_FALSE(window().platform().timerRunning(GameTimer::TimerNotice));
}

}  // namespace
}  // namespace kuvaro
