#include "app/window/FrameScheduler.h"

namespace kuvaro {

FrameScheduler::FrameScheduler(Action askForUpdate, Action drawFrame)
    : askForUpdate_(std::move(askForUpdate)), drawFrame_(std::move(drawFrame)) {}

void FrameScheduler::redrawAskedFor() {
    if (presentation_ == FramePresentation::Immediate) {
        drawNow();
    } else {
        frameWanted();
    }
}

void FrameScheduler::frameWanted() {
    // One update is asked for per frame: later wishes join the pending one.
    if (pending_) return;
    pending_ = true;
    askForUpdate_();
}

void FrameScheduler::updateArrived() {
    drawPendingFrame();
}

void FrameScheduler::drawPendingFrame() {
    if (pending_) drawNow();
}

void FrameScheduler::drawNow() {
    // Cleared first: the frame drawn shows everything asked for until now.
    pending_ = false;
    drawFrame_();
}

}  // namespace kuvaro
