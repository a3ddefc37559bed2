#include "app/window/OpenDialogs.h"

#include <QApplication>
#include <QDialog>

namespace kuvaro {

bool GameDialogIsOpen() {
    // Without widgets there are no dialogs (a bare window in the benchmark).
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<const QDialog*>(widget) != nullptr) return true;
    }
    return false;
}

}  // namespace kuvaro
