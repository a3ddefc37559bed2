#pragma once

#include <functional>

namespace kuvaro {

// How the redraws that the rules ask for reach the screen.
enum class FramePresentation {
    // A redraw marks the window as needing a frame; the frame is drawn when
    // the window's next update comes, so the redraws asked for while one key,
    // tick or click is handled, or while the display is busy, become one.
    Paced,
    // Every redraw draws and presents a whole frame at once. Kept for the
    // benchmark, which sets the two side by side.
    Immediate,
};

// Decides when the main window draws. It knows nothing of OpenGL or of the
// window system: it is given a way to ask for one update later and a way to
// draw and present a frame now.
class FrameScheduler {
public:
    using Action = std::function<void()>;

    FrameScheduler(Action askForUpdate, Action drawFrame);

    void setPresentation(FramePresentation presentation) { presentation_ = presentation; }
    FramePresentation presentation() const { return presentation_; }

    // A redraw asked for by the rules.
    void redrawAskedFor();
    // A frame wanted by a resize or a camera drag: always drawn at the next
    // update, whatever the presentation.
    void frameWanted();
    // The window's update has come: draws the frame wanted, if there is one.
    void updateArrived();
    // Draws the frame wanted, if there is one, at once. Called before a modal
    // dialog opens, so that the board behind it shows the state of that moment.
    void drawPendingFrame();
    // Draws at once, wanted or not: an expose, or a caller that needs the
    // frame on screen now. A frame wanted before is then drawn.
    void drawNow();

    bool framePending() const { return pending_; }

private:
    Action askForUpdate_;
    Action drawFrame_;
    FramePresentation presentation_ = FramePresentation::Paced;
    bool pending_ = false;
};

}  // namespace kuvaro
