// Draws the game's pictures into the directory named on the command line, or the
// desktop's icons at the sides given.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DesktopIcons.h"
#include "PictureSet.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: kuvaro_pictures <output directory>\n"
                 "       kuvaro_pictures --desktop-icons <app id> <output directory> <side>...\n");
    return 2;
}

int drawDesktopIcons(int argc, char* argv[]) {
    std::vector<int> sides;
    for (int i = 4; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side <= 0) return usage();
        sides.push_back(side);
    }
    return kuvaro::writeDesktopIcons(QString::fromLocal8Bit(argv[2]), sides,
                                     QString::fromLocal8Bit(argv[3]))
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Runs at build time, often with no display: fonts come through the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "--desktop-icons") == 0) {
        return drawDesktopIcons(argc, argv);
    }
    if (argc != 2) return usage();
    return kuvaro::writePictures(kuvaro::paintAllPictures(), QString::fromLocal8Bit(argv[1])) ? 0
                                                                                              : 1;
}
