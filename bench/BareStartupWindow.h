#pragma once

#include <QOpenGLContext>
#include <QWindow>
#include <memory>

namespace kuvaro {

// The least a Qt program does to put one OpenGL frame on screen: a window of
// the game's size and surface format whose context is made (and current)
// before it shows, and which draws its first frame (here a clear) and swaps
// once when first exposed.
class BareStartupWindow : public QWindow {
    Q_OBJECT
public:
    explicit BareStartupWindow(QSize clientSize);

signals:
    void frameSwapped();

protected:
    void exposeEvent(QExposeEvent* event) override;
    // Draws the first frame into the current context.
    virtual void drawFirstFrame();

private:
    std::unique_ptr<QOpenGLContext> context_;
    bool swapped_ = false;
};

}  // namespace kuvaro
