#pragma once

#include <QOpenGLContext>
#include <QWindow>
#include <memory>
#include <string>

#include "game/FramePicture.h"
#include "view/Camera.h"

namespace kuvaro {

// The game's first frame without the game: a window of the game's size and
// surface format whose context is made before it shows, the game's pictures
// read and its display lists built before it shows (SetupScene), and at the
// first expose the frame the game starts with (the marker's block and a
// figure of four) drawn with the game's own drawing and swapped. No rules,
// no timers, no dialogs and no widgets.
class SameFirstFrameWindow : public QWindow {
    Q_OBJECT
public:
    SameFirstFrameWindow(QSize clientSize, const std::string& pictureDir);

signals:
    void frameSwapped();

protected:
    void exposeEvent(QExposeEvent* event) override;

private:
    std::unique_ptr<QOpenGLContext> context_;
    Camera camera_;
    FramePicture picture_;
    bool swapped_ = false;
};

}  // namespace kuvaro
