/*
 * Derives a square client size from the primary screen's logical DPI, so a QGuiApplication must
 * exist before the call.
 */
#include "GameClientSize.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/window/FormPlacement.h"

namespace kuvaro {

QSize gameClientSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize designed = scaledToDensity(designedClientSize, screen->logicalDotsPerInch());
    return {designed.height(), designed.height()};
}

}  // namespace kuvaro
