/*
 * Turns lengths of the dialog layout into screen pixels by a single factor, which stays 1 when
 * there is no screen at all.
 */
#include "results/dialogs/DensityScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtMath>

namespace kuvaro {

namespace {

constexpr double kLayoutDotsPerInch = 120.0;

}  // namespace

DensityScale DensityScale::ForScreen(const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return DensityScale();
    return DensityScale(screen->logicalDotsPerInch() / kLayoutDotsPerInch);
}

DensityScale DensityScale::ForWindow(const QWindow* window) {
    return ForScreen(window ? window->screen() : nullptr);
}

int DensityScale::operator()(int pixels) const {
    return qRound(pixels * factor_);
}

// Each number is rounded alone: at 96 DPI a left of 8 and a width of 329 give 6 and 263, ending at
// 269, where 337 scaled gives 270.
QRect DensityScale::rect(int left, int top, int width, int height) const {
    return QRect((*this)(left), (*this)(top), (*this)(width), (*this)(height));
}

QSize DensityScale::size(int width, int height) const {
    return QSize((*this)(width), (*this)(height));
}

}  // namespace kuvaro
