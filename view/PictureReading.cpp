#include "view/PictureReading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <cstring>

#include "view/PictureFile.h"
#include "view/Scene.h"

namespace kuvaro {

namespace {

bool IsUsableSize(const QSize& size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= LargestPictureSide &&
           size.height() <= LargestPictureSide;
}

std::string SizeText(const QSize& size) {
    return std::to_string(size.width()) + " \u00d7 " + std::to_string(size.height());
}

// Qt keeps each row padded to four bytes and the top row first; OpenGL gets
// packed rows from the bottom up.
std::vector<unsigned char> BottomUpRows(const QImage& rgbImage) {
    const auto rowBytes = static_cast<size_t>(rgbImage.width()) * 3;
    std::vector<unsigned char> rgb(rowBytes * static_cast<size_t>(rgbImage.height()));
    unsigned char* out = rgb.data();
    for (int row = rgbImage.height() - 1; row >= 0; --row) {
        std::memcpy(out, rgbImage.constScanLine(row), rowBytes);
        out += rowBytes;
    }
    return rgb;
}

}  // namespace

PicturePixels ReadPicture(const std::string& fileName) {
    // The name is used as bytes throughout, never as text: a folder whose name
    // is not valid UTF-8 holds its pictures as well as any other.
    const std::string fullPath = AbsoluteCleanPath(fileName);
    QByteArray bytes = ReadPictureFile(fileName, fullPath);
    // The reader fills the rows of a file cut short with whatever memory
    // holds; such a picture is refused like any unreadable one.
    if (bytes.size() < PromisedBmpLength(bytes)) {
        RefusePicture(
            fullPath,
            QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture: its pixels are cut short"));
    }

    // Only the BMP reader may take the file: a picture of another kind under
    // a .bmp name is refused rather than guessed at.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture"));

    // The header alone gives the size, so an absurd one is refused before the
    // pixels are decoded or any buffer is allocated for them.
    const QSize size = reader.size();
    if (!size.isValid())
        RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture"));
    if (!IsUsableSize(size)) {
        throw PictureError(fullPath,
                           QCoreApplication::translate("Picture", "picture size %1 is not usable")
                               .arg(QString::fromStdString(SizeText(size)))
                               .toStdString());
    }
    const QImage image = reader.read();
    if (image.isNull() || image.size() != size) {
        RefusePicture(fullPath, QT_TRANSLATE_NOOP("Picture", "not a readable BMP picture"));
    }

    const QImage rgbImage = image.convertToFormat(QImage::Format_RGB888);
    return {rgbImage.width(), rgbImage.height(), BottomUpRows(rgbImage)};
}

}  // namespace kuvaro
