#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace kuvaro {

struct Picture {
    QString fileName;
    QImage image;
};

// Every picture the game reads from its directory, with its file name.
std::vector<Picture> paintAllPictures();

// Writes each picture as a 24-bit BMP into `directory`; false, with the failing file named
// on stderr, when one cannot be written.
bool writePictures(const std::vector<Picture>& pictures, const QString& directory);

}  // namespace kuvaro
