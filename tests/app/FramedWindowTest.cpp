// The main window under a window manager that frames it: the fit to the screen
// and the centring take the real frame, title bar and borders, into account.
// Run by the test script on a small screen under a small window manager; on a
// display without one there is no frame to test.
#include <QScreen>
#include <QTest>

#include "ProgramFixture.h"
#include "app/window/FormPlacement.h"

namespace kuvaro {
namespace {

using FramedWindowTest = ProgramFixture;

TEST_F(FramedWindowTest, FitsAndCentresItsFrameOnTheScreen) {
    const QMargins frame = window().frameMargins();
    if (frame.isNull()) {
        ASSERT_EQ(qgetenv("KUVARO_WINDOW_MANAGER"), QByteArray()) << "the window has no frame";
        GTEST_SKIP() << "no window manager frames the window here";
    }
    const QScreen* screen = window().screen();
    const QSize designed = scaledToDensity(designedClientSize, screen->logicalDotsPerInch());
    const WindowPlacement wanted = placeInFrame(designed, frame, screen->geometry());

    EXPECT_TRUE(QTest::qWaitFor([&] { return window().framePosition() == wanted.framePosition; }))
        << "frame at " << window().framePosition().x() << ", " << window().framePosition().y()
        << ", wanted at " << wanted.framePosition.x() << ", " << wanted.framePosition.y();
    EXPECT_EQ(window().height(), wanted.client.height());
    EXPECT_EQ(window().width(), window().height());
    EXPECT_LE(window().frameGeometry().height(), screen->geometry().height() - 20)
        << "the frame fits on the screen";
}

}  // namespace
}  // namespace kuvaro
