#pragma once

#include <QElapsedTimer>
#include <QObject>

#include "game/DialogInputGuard.h"

class QKeyEvent;

namespace kuvaro {

// Keeps the keys meant for the game out of a dialog that has just opened
// (see DialogInputGuard, which decides). Watches the whole program: every key
// pressed and let go, in the main window as in the dialogs, and every dialog
// that opens, and holds back the presses the guard refuses before the dialog
// or its shortcuts see them. Mouse clicks are aimed, and always go through.
class DialogKeyGuard : public QObject {
    Q_OBJECT
public:
    explicit DialogKeyGuard(QObject* parent = nullptr);

    // The one guard, for any other device that feeds presses to the dialogs.
    DialogInputGuard& guard() { return guard_; }
    int64_t nowMs() const { return clock_.elapsed(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key event is to be held back from its receiver.
    bool holdsBack(QObject* receiver, QKeyEvent& key);

    DialogInputGuard guard_;
    QElapsedTimer clock_;
};

}  // namespace kuvaro
