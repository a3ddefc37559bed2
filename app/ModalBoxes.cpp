#include "ModalBoxes.h"

#include <QWidget>
#include <QWindow>
#include <iostream>

#include "results/dialogs/ErrorReport.h"

namespace kuvaro {

void keepAbove(QWidget& dialog, QWindow& mainWindow) {
    dialog.winId();  // gives the dialog its native window, so it has a handle
    if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(&mainWindow);
}

void reportFatalError(const std::string& error) {
    std::cerr << ErrorMessageText(error).toStdString() << std::endl;
    ReportError(nullptr, error);
}

}  // namespace kuvaro
