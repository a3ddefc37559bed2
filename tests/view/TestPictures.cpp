/*
 * Writes small BMP files for the tests and decides whether a rendered pixel shows a given plain
 * picture. Failures to save a picture or open a file throw, so a test does not go on without its
 * input.
 */
#include "TestPictures.h"

#include <QDataStream>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kuvaro::test {

void WriteBmp(const QString& path, const QImage& picture) {
    if (!picture.save(path, "BMP")) throw std::runtime_error("cannot write " + path.toStdString());
}

void WriteSolidBmp(const QString& path, int width, int height, const QColor& colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    WriteBmp(path, picture);
}

void WriteBmpHeaderOnly(const QString& path, int32_t width, int32_t height) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write header");
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData puts down the two bytes alone; streaming the string with << would add a length
    // in front and shift the header.
    out.writeRawData("BM", 2);
    out << quint32(54) << quint16(0) << quint16(0) << quint32(54);  // file header
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(24) << quint32(0)
        << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
}

void WriteScenePictures(const QString& directory) {
    for (const ScenePicture& picture : ScenePictures) {
        const QColor colour(picture.colour[0], picture.colour[1], picture.colour[2]);
        WriteSolidBmp(directory + "/" + picture.name, 8, 8, colour);
    }
}

// Compares channels with the brightest one, so lighting may dim the colour evenly. For yellow,
// (140, 141, 1) passes and (140, 130, 1) fails, being 11 apart; anything below 20 throughout
// counts as dark.
bool ShowsPicture(const Rgb& pixel, const Rgb& pictureColour) {
    const int brightest = *std::max_element(pixel.begin(), pixel.end());
    if (brightest < 20) return false;
    for (int channel = 0; channel < 3; ++channel) {
        const bool on = pictureColour[channel] > 0;
        const int value = pixel[channel];
        if (on && std::abs(value - brightest) > 2) return false;
        if (!on && value > 2) return false;
    }
    return true;
}

}  // namespace kuvaro::test
