/*
 * Looks through the top-level widgets every 20 ms, notes each visible message box and accepts it.
 * The timer also fires inside a box's own modal loop, which lets the blocked caller continue.
 */
#include "MessageBoxCatcher.h"

#include <QApplication>

namespace kuvaro::test {

MessageBoxCatcher::MessageBoxCatcher() {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::CloseOpenBoxes);
    timer_.start(20);
}

void MessageBoxCatcher::CloseOpenBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box || !box->isVisible()) continue;
        boxes_.append(Box{box->windowTitle(), box->text(), box->icon()});
        box->accept();
    }
}

}  // namespace kuvaro::test
