// Runs the picture program for the desktop icons into a scratch folder: one
// square PNG per side asked for, where the hicolor theme looks for it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

namespace kuvaro {
namespace {

int runPictures(const std::string& arguments) {
    const std::string command = std::string("\"") + KUVARO_PICTURES_PROGRAM + "\" " + arguments;
    return std::system(command.c_str());
}

class DesktopIconsTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        exitCode = runPictures("--desktop-icons org.example.Game \"" +
                               folder->path().toStdString() + "\" 16 48 256");
    }
    static void TearDownTestSuite() { delete folder; }

    static QTemporaryDir* folder;
    static int exitCode;
};

QTemporaryDir* DesktopIconsTest::folder = nullptr;
int DesktopIconsTest::exitCode = -1;

// Corners clear around the rounded tile, the ring's marker opaque and red in the middle.
TEST_P(DesktopIconsTest, IsASquareTileWithTheMarkerInItsMiddle) {
    ASSERT_EQ(exitCode, 0);
    const int side = GetParam();
    const QImage icon(
        folder->filePath(QStringLiteral("%1x%1/apps/org.example.Game.png").arg(side)));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(side, side));
    EXPECT_TRUE(icon.hasAlphaChannel());
    // Clear but for a trace of the tile's smoothed edge.
    EXPECT_LT(icon.pixelColor(0, 0).alpha(), 8);
    EXPECT_LT(icon.pixelColor(side - 1, side - 1).alpha(), 8);
    const QColor middle = icon.pixelColor(side / 2, side / 2);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_GT(middle.red(), middle.blue() + 60) << middle.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sides, DesktopIconsTest, ::testing::Values(16, 48, 256));

TEST(DesktopIconsUsageTest, ASideThatIsNoNumberIsRefused) {
    QTemporaryDir folder;
    EXPECT_NE(runPictures("--desktop-icons org.example.Game \"" + folder.path().toStdString() +
                          "\" 16 big 2>/dev/null"),
              0);
}

}  // namespace
}  // namespace kuvaro
