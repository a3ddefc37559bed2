/*
 * Runs the picture program into a scratch folder and checks the bitmaps it leaves there. The
 * PicturesTest fixture does the run in its suite set-up, and the two parameterised fixtures derive
 * from it, so their suites get a run and a folder of their own. Format checks read the raw header
 * bytes through readHeader(), while checks of size and colour load the picture with QImage.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdlib>
#include <string>

namespace kuvaro {
namespace {

struct BmpHeader {
    QByteArray signature;
    int width;
    int height;
    int bitsPerPixel;
};

// Reads the fields at their fixed offsets in the 54 bytes of file header and info header, stored
// little-endian. A file that is absent or too short gives an empty signature and zeros, which the
// callers' check for "BM" then reports.
BmpHeader readHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(54);
    if (bytes.size() < 54) return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    return {bytes.left(2), qFromLittleEndian<qint32>(data + 18),
            qFromLittleEndian<qint32>(data + 22), qFromLittleEndian<quint16>(data + 28)};
}

// A power of two shares no bit with the number below it: 64 & 63 is 0, but 88 & 87 is 80. The test
// n > 0 rejects 0, which would otherwise pass, and negative heights.
bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

class PicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        // The quotes keep paths with spaces whole when the shell splits the command.
        const std::string command = std::string("\"") + KUVARO_PICTURES_PROGRAM + "\" \"" +
                                    folder->path().toStdString() + "\"";
        exitCode = std::system(command.c_str());
    }
    static void TearDownTestSuite() { delete folder; }
    static QString pathOf(const char* name) { return folder->filePath(name); }

    static QTemporaryDir* folder;
    static int exitCode;
};

QTemporaryDir* PicturesTest::folder = nullptr;
// Starts at a failing value, so success has to come from an actual run.
int PicturesTest::exitCode = -1;

TEST_F(PicturesTest, ProgramSucceeds) {
    EXPECT_EQ(exitCode, 0);
}

class TexturePictureTest : public PicturesTest,
                           public ::testing::WithParamInterface<const char*> {};

// OpenGL 1.1 takes only power-of-two sides, and the loader packs rows without filler, which
// fits only widths that are a multiple of 4.
TEST_P(TexturePictureTest, IsAUsableTwentyFourBitTexture) {
    const BmpHeader header = readHeader(pathOf(GetParam()));
    // Stops here on a bad header, since the checks below would then judge zeros.
    ASSERT_EQ(header.signature, "BM");
    EXPECT_EQ(header.bitsPerPixel, 24);
    EXPECT_TRUE(isPowerOfTwo(header.width)) << header.width;
    EXPECT_TRUE(isPowerOfTwo(header.height)) << header.height;
    // Not implied by the power-of-two check, which also admits 1 and 2. At 3 bytes a pixel, a
    // width of 4 fills 12 bytes and needs no filler, while a width of 2 takes 6 and is padded to
    // 8.
    EXPECT_EQ(header.width % 4, 0);
    EXPECT_LE(header.width, 256);
    EXPECT_LE(header.height, 256);
    const QImage image(pathOf(GetParam()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(header.width, header.height));
}

INSTANTIATE_TEST_SUITE_P(EveryTexture, TexturePictureTest,
                         ::testing::Values("bool1.bmp", "bool2.bmp", "bool3.bmp", "pole.bmp",
                                           "next.bmp", "demo.bmp", "exit.bmp", "about.bmp"));

// Neither 88 nor 46 is a power of two, so this picture could not pass the texture checks above.
TEST_F(PicturesTest, ProgramIconIsEightyEightByFortySix) {
    const BmpHeader header = readHeader(pathOf("ProgramIcon.bmp"));
    ASSERT_EQ(header.signature, "BM");
    EXPECT_EQ(header.bitsPerPixel, 24);
    const QImage icon(pathOf("ProgramIcon.bmp"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(88, 46));
}

// Averages the channels separately and cuts the fractions off, so 127.9 becomes 127.
QColor averageColour(const QImage& image) {
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
    }
    const double count = double(image.width()) * image.height();
    return QColor(int(red / count), int(green / count), int(blue / count));
}

// The player must tell the flying figure from the pile at a glance.
TEST_F(PicturesTest, FigureAndPileBallsDifferClearly) {
    const QColor figure = averageColour(QImage(pathOf("bool1.bmp")));
    const QColor pile = averageColour(QImage(pathOf("bool2.bmp")));
    // Sum of the channel differences, from 0 to 765. Averages of (200, 40, 40) and (40, 80, 200)
    // would give 160 + 40 + 160 = 360.
    const int distance = std::abs(figure.red() - pile.red()) +
                         std::abs(figure.green() - pile.green()) +
                         std::abs(figure.blue() - pile.blue());
    EXPECT_GT(distance, 150) << figure.name().toStdString() << " vs " << pile.name().toStdString();
}

class MenuBallTest : public PicturesTest, public ::testing::WithParamInterface<const char*> {};

// A word that failed to print (no font, or laid on the far side and clipped away) leaves the
// ball one flat colour.
TEST_P(MenuBallTest, CarriesItsWord) {
    const QImage ball(pathOf(GetParam()));
    ASSERT_FALSE(ball.isNull());
    // The corner pixel serves as the ball's plain colour, and pixels that differ from it count as
    // lettering.
    const QRgb body = ball.pixel(0, 0);
    int lettered = 0;
    for (int y = 0; y < ball.height(); ++y) {
        for (int x = 0; x < ball.width(); ++x)
            lettered += ball.pixel(x, y) != body;
    }
    // Asks for more than a fiftieth of the picture: a 128 by 128 ball needs at least 328 differing
    // pixels, so a few strays are not taken for a word.
    EXPECT_GT(lettered, ball.width() * ball.height() / 50);
}

INSTANTIATE_TEST_SUITE_P(EveryMenuBall, MenuBallTest,
                         ::testing::Values("next.bmp", "demo.bmp", "exit.bmp", "about.bmp"));

}  // namespace
}  // namespace kuvaro
