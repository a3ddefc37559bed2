// Draws the game's pictures into the directory named on the command line.
#include <QGuiApplication>
#include <cstdio>

#include "PictureSet.h"

int main(int argc, char* argv[]) {
    // Runs at build time, often with no display: fonts come through the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kuvaro_pictures <output directory>\n");
        return 2;
    }
    return kuvaro::writePictures(kuvaro::paintAllPictures(), QString::fromLocal8Bit(argv[1])) ? 0
                                                                                              : 1;
}
