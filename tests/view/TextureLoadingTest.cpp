/*
 * Checks LoadTexture by writing pictures into a temporary directory, loading them and reading the
 * bound GL_TEXTURE_2D back from the driver. One parameterised test compares each texel of pictures
 * that must load; the other feeds paths that must be refused and checks both the PictureError and
 * that the earlier texture is still there. Both read back through CurrentTexture, so they need a
 * current GL context and the loaded texture still bound.
 */
#include <GL/gl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GlWindow.h"
#include "TestPictures.h"
#include "view/Scene.h"

namespace kuvaro::test {
namespace {

struct Texture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // as uploaded: bottom row first

    // Rows lie one after the other without padding, three bytes a texel: at width 6, texel(2, 1)
    // starts at byte (1 * 6 + 2) * 3 = 24. Column and row must lie inside the texture, since
    // nothing checks them here.
    Rgb texel(int column, int row) const {
        const size_t at = (static_cast<size_t>(row) * width + column) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};

Texture CurrentTexture() {
    Texture texture;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texture.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texture.height);
    texture.rgb.resize(static_cast<size_t>(texture.width) * texture.height * 3);
    // With GL's initial pack alignment of 4, a row 5 texels wide would take 16 bytes instead of
    // 15, and the read would run past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texture.rgb.data());
    return texture;
}

// Every pixel of the picture differs from every other, so a sheared or
// flipped upload cannot pass.
Rgb DistinctColour(int column, int row) {
    // Each part must stay within 0 to 255. The largest picture used, 6 x 4, reaches 200, 180 and
    // 150; a column 7 would already give a red of 280.
    return {40 * column, 60 * row, 200 - 10 * column};
}

QImage DistinctPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Rgb colour = DistinctColour(column, row);
            picture.setPixel(column, row, qRgb(colour[0], colour[1], colour[2]));
        }
    }
    return picture;
}

class TextureLoadingTest : public GlTest {
protected:
    std::string path(const char* name) const { return directory_.filePath(name).toStdString(); }
    // Removed with its files when the fixture ends, so no test finds the pictures of another.
    QTemporaryDir directory_;
};

TEST_F(TextureLoadingTest, PureRedPictureUploadsRedTexels) {
    WriteSolidBmp(QString::fromStdString(path("red.bmp")), 4, 4, Qt::red);
    LoadTexture(path("red.bmp"));
    const Texture texture = CurrentTexture();
    // The size is asserted first, because an empty texture would pass the loop below without a
    // single comparison.
    ASSERT_EQ(texture.width, 4);
    ASSERT_EQ(texture.height, 4);
    for (size_t at = 0; at < texture.rgb.size(); at += 3) {
        EXPECT_EQ((Rgb{texture.rgb[at], texture.rgb[at + 1], texture.rgb[at + 2]}),
                  (Rgb{255, 0, 0}));
    }
}

// Widths that are and are not a multiple of 4, uploaded at once or recorded
// in a display list and called later; either way the first row uploaded is
// the picture's bottom row and no row is shifted.
struct UploadCase {
    int width;
    int height;
    bool compiledInList;
};

// GoogleTest finds this by the argument's namespace and prints a failing case with it instead of
// its raw bytes.
void PrintTo(const UploadCase& c, std::ostream* out) {
    *out << c.width << " x " << c.height << (c.compiledInList ? " in a list" : " at once");
}

class PictureUploadTest : public TextureLoadingTest,
                          public ::testing::WithParamInterface<UploadCase> {};

TEST_P(PictureUploadTest, UploadsEveryPixelBottomRowFirst) {
    const UploadCase& upload = GetParam();
    WriteBmp(QString::fromStdString(path("picture.bmp")),
             DistinctPicture(upload.width, upload.height));
    WriteSolidBmp(QString::fromStdString(path("other.bmp")), 2, 2, Qt::black);
    if (upload.compiledInList) {
        // GL_COMPILE records without executing. The black picture loaded after the list replaces
        // whatever is bound, so the right texels can come only from calling the list.
        glNewList(50, GL_COMPILE);
        LoadTexture(path("picture.bmp"));
        glEndList();
        LoadTexture(path("other.bmp"));
        glCallList(50);
    } else {
        LoadTexture(path("picture.bmp"));
    }

    const Texture texture = CurrentTexture();
    ASSERT_EQ(texture.width, upload.width);
    ASSERT_EQ(texture.height, upload.height);
    for (int row = 0; row < upload.height; ++row) {
        for (int column = 0; column < upload.width; ++column) {
            // Texture rows count from the bottom, picture rows from the top: at height 3, texel
            // row 0 is compared with picture row 2.
            EXPECT_EQ(texture.texel(column, row), DistinctColour(column, upload.height - 1 - row))
                << "texel " << column << ", " << row;
        }
    }
    // 4 is GL's initial value; a changed one left behind would alter how later uploads read their
    // rows.
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4) << "the unpack alignment is left as it was";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// At three bytes a pixel, a row of 4 fills 12 bytes and needs no padding, a row of 6 pads 18 bytes
// to 20 and a row of 5 pads 15 to 16.
INSTANTIATE_TEST_SUITE_P(Widths, PictureUploadTest,
                         ::testing::Values(UploadCase{4, 2, false}, UploadCase{6, 4, false},
                                           UploadCase{6, 4, true}, UploadCase{5, 3, true}));

// The write function puts something unusable at the path it is given, or nothing at all; reason
// need only be a part of the error's reason.
struct RefusedCase {
    const char* label;
    std::function<void(const QString& path)> write;
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.label;
}

class RefusedPictureTest : public TextureLoadingTest,
                           public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPictureTest, FailsWithFullPathAndUploadsNothing) {
    // This green texture is the reference: it must still be bound after the refused load.
    WriteSolidBmp(QString::fromStdString(path("before.bmp")), 2, 2, Qt::green);
    LoadTexture(path("before.bmp"));
    const QString picture = directory_.filePath("picture.bmp");
    GetParam().write(picture);

    // Named relative to the working directory, reported with its full path.
    const QString relative = QDir::current().relativeFilePath(picture);
    try {
        LoadTexture(relative.toStdString());
        // FAIL also returns from the test, so the checks after the catch run only once the error
        // was caught.
        FAIL() << "no error for " << GetParam().label;
    } catch (const PictureError& error) {
        EXPECT_EQ(error.path(), picture.toStdString());
        EXPECT_NE(error.reason().find(GetParam().reason), std::string::npos) << error.reason();
        EXPECT_NE(std::string(error.what()).find(picture.toStdString()), std::string::npos);
    }
    const Texture texture = CurrentTexture();
    EXPECT_EQ(texture.width, 2) << "the texture is left as it was";
    EXPECT_EQ(texture.texel(0, 0), (Rgb{0, 255, 0}));
}

// An ASSERT in a helper returns from the helper alone: the failure counts, but the test body goes
// on. It also needs the helper to return void.
void WriteText(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all\n");
}

// A valid PNG under a .bmp name, so the refusal has to come from the content.
void WritePng(const QString& path) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path, "PNG"));
}

// A picture of 256 x 256 pixels, 24 bits each, of which only the first
// 5,000 bytes made it to the disk.
void WriteCutShort(const QString& path) {
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    WriteBmp(path, picture);
    // The pixels alone would take 256 * 256 * 3 = 196,608 bytes. The header at the front survives
    // the cut, so the size still reads as usable and only the pixels are short.
    ASSERT_TRUE(QFile::resize(path, 5000));
}

void MakeDirectory(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path));
}

// Opening a pipe for reading normally waits for a writer, and none comes here, so a loader that
// opened it before looking at the kind of file would hang the test.
void MakePipe(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
}

// The oversized cases have a header and no pixels, yet expect the message about the size, so the
// size must be judged before the pixels are read. The 4 x 4 header has a usable size and fails for
// its missing pixels instead.
INSTANTIATE_TEST_SUITE_P(
    Pictures, RefusedPictureTest,
    ::testing::Values(
        RefusedCase{"missing", [](const QString&) {}, "file not found"},
        RefusedCase{"text", WriteText, "not a readable BMP picture"},
        RefusedCase{"png", WritePng, "not a readable BMP picture"},
        RefusedCase{"huge", [](const QString& path) { WriteBmpHeaderOnly(path, 16000, 16000); },
                    "picture size 16000 \u00d7 16000 is not usable"},
        RefusedCase{"too wide", [](const QString& path) { WriteBmpHeaderOnly(path, 4097, 1); },
                    "picture size 4097 \u00d7 1 is not usable"},
        RefusedCase{"too tall", [](const QString& path) { WriteBmpHeaderOnly(path, 2, 5000); },
                    "picture size 2 \u00d7 5000 is not usable"},
        RefusedCase{"empty", [](const QString& path) { WriteBmpHeaderOnly(path, 0, 5); },
                    "not a readable BMP picture"},
        RefusedCase{"cut short", WriteCutShort, "not a readable BMP picture"},
        RefusedCase{"header without pixels",
                    [](const QString& path) { WriteBmpHeaderOnly(path, 4, 4); },
                    "not a readable BMP picture"},
        RefusedCase{"directory", MakeDirectory, "not a regular file"},
        RefusedCase{"pipe", MakePipe, "not a regular file"}),
    [](const auto& info) {
        // GoogleTest allows no spaces in test names, so "cut short" becomes cut_short; labels must
        // stay distinct after this.
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace kuvaro::test
