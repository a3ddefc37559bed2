// Saves what the screen shows, cut to the windows on it, as a PNG file: the
// screenshot of the game for its documentation. It expects a black root
// window (Xvfb -br), so that everything not black belongs to a window.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

namespace {

QRect nonBlackArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0x00ffffff) != 0) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.png\n", argv[0]);
        return 2;
    }
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
    const QRect area = nonBlackArea(screen);
    if (area.isEmpty()) {
        std::fprintf(stderr, "nothing on the screen to save\n");
        return 1;
    }
    if (!screen.copy(area).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
