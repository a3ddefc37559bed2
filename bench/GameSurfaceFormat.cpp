/*
 * Supplies two independent values for opening a window: an OpenGL surface request and a square
 * client size. The request needs no screen, while the size reads the primary screen's logical DPI
 * and so needs a QGuiApplication.
 */
#include "GameSurfaceFormat.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/FormPlacement.h"

namespace kuvaro {

QSurfaceFormat gameSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    return format;
}

QSize gameClientSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize designed = scaledToDensity(designedClientSize, screen->logicalDotsPerInch());
    return {designed.height(), designed.height()};
}

}  // namespace kuvaro
