/*
 * Gathers the painted pictures with their file names in one list and saves that list as BMP files.
 * The menu balls come from a table of looks, and the other pictures from one paint call each.
 * Painting finishes before writing starts, so the disk is touched only once the full list exists.
 */
#include "PictureSet.h"

#include <QDir>
#include <cstdio>

#include "BallPictures.h"
#include "BoardPicture.h"
#include "MenuBallPicture.h"
#include "ProgramIcon.h"

namespace kuvaro {

namespace {

// Each menu ball's pose is its board position and the turn its display list makes; the
// two lower balls are turned further so that their words still face the player.
std::vector<Picture> paintMenuBalls() {
    const QColor white(255, 255, 255);
    const QColor ink(20, 24, 40);
    const MenuBallLook looks[] = {
        {"New", {-8, 8, -40}, QColor(40, 184, 72), white, ink},
        {"Demo", {8, 8, -40}, QColor(112, 84, 232), white, ink},
        {"Exit", {8, -8, -100}, QColor(226, 48, 48), white, ink},
        {"About", {-8, -8, -100}, QColor(250, 200, 30), ink, white},
    };
    // Paired with looks by index, so both arrays must keep the same order and length as the loop's
    // 4: "New" goes to next.bmp and "About" to about.bmp.
    const char* const fileNames[] = {"next.bmp", "demo.bmp", "exit.bmp", "about.bmp"};
    std::vector<Picture> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.push_back({fileNames[i], paintMenuBall(looks[i])});
    return pictures;
}

}  // namespace

std::vector<Picture> paintAllPictures() {
    std::vector<Picture> pictures{
        {"bool1.bmp", paintFigureBall()},
        {"bool2.bmp", paintPileBall()},
        {"bool3.bmp", paintSpareBall()},
        {"pole.bmp", paintBoard()},
    };
    for (Picture& ball : paintMenuBalls())
        pictures.push_back(std::move(ball));
    pictures.push_back({"ProgramIcon.bmp", paintProgramIcon()});
    return pictures;
}

bool writePictures(const std::vector<Picture>& pictures, const QString& directory) {
    const QDir target(directory);
    for (const Picture& picture : pictures) {
        const QString path = target.filePath(picture.fileName);
        // The first failure ends the run; files saved before it stay on disk.
        if (!picture.image.save(path, "BMP")) {
            std::fprintf(stderr, "kuvaro_pictures: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

}  // namespace kuvaro
