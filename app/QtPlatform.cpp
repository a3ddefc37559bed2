/*
 * Joins the game to Qt in both directions. Timer timeouts call into the game, while the game's
 * frames, dialogs, messages and request to close go out to the main window.
 */
#include "QtPlatform.h"

#include <QMessageBox>

#include "TfrmGL.h"
#include "game/Game.h"
#include "results/dialogs/DialogLook.h"
#include "results/dialogs/ErrorReport.h"

namespace kuvaro {

QtPlatform::QtPlatform(TfrmGL& window) : window_(window) {}

// To be called once for a game, since a second call would connect each timer twice and double its
// ticks. The handlers hold the game by reference, so it must outlive them.
void QtPlatform::attach(Game& game) {
    QObject::connect(&timers_.timer(GameTimer::Timer1), &QTimer::timeout,
                     [&game] { game.Timer1Timer(); });
    QObject::connect(&timers_.timer(GameTimer::TimerSec), &QTimer::timeout,
                     [&game] { game.TimerSecTimer(); });
    QObject::connect(&timers_.timer(GameTimer::TimerDemoSec), &QTimer::timeout,
                     [&game] { game.TimerDemoSecTimer(); });
    // The demo timer is connected above but not started here.
    timers_.start(GameTimer::Timer1);
    timers_.start(GameTimer::TimerSec);
}

void QtPlatform::FormPaint_(const FramePicture& picture) {
    window_.requestFrame(picture);
}

void QtPlatform::runModal(const std::function<void()>& dialog) {
    // A dialog that is not there is skipped.
    if (!dialog) return;
    // The waiting frame is drawn first, so that the dialog does not open over an older picture.
    window_.drawPendingFrame();
    dialog();
}

void QtPlatform::showMessage(const std::string& text) {
    window_.drawPendingFrame();
    QMessageBox box(QMessageBox::NoIcon, ApplicationCaption(), QString::fromStdString(text),
                    QMessageBox::Ok);
    KeepAboveMainWindow(box, &window_);
    box.exec();
}

void QtPlatform::closeMainWindow() {
    window_.close();
}

}  // namespace kuvaro
