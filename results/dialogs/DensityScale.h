#pragma once

#include <QRect>

class QScreen;
class QWindow;

namespace kuvaro {

// Dialog layouts are drawn at 120 pixels per inch. A dialog scaled to the
// screen's density multiplies every position, size and font height by
// logical DPI / 120; an unscaled one uses the factor 1.
class DensityScale {
public:
    explicit DensityScale(double factor = 1.0) : factor_(factor) {}

    // The factor for the given screen, or the primary screen when null.
    static DensityScale ForScreen(const QScreen* screen);
    // The factor for the screen the window stands on, or the primary screen
    // when there is no window.
    static DensityScale ForWindow(const QWindow* window);

    double factor() const { return factor_; }
    int operator()(int pixels) const;
    QRect rect(int left, int top, int width, int height) const;
    QSize size(int width, int height) const;

private:
    double factor_;
};

}  // namespace kuvaro
