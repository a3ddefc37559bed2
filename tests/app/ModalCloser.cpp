#include "ModalCloser.h"

#include <QApplication>
#include <QDialog>

namespace kuvaro {

ModalCloser::ModalCloser() {
    poll_.setInterval(30);
    QObject::connect(&poll_, &QTimer::timeout, [this] { closeActiveModal(); });
    poll_.start();
}

void ModalCloser::closeActiveModal() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    Seen seen{dialog->metaObject()->className(), dialog->windowTitle(), {}, QMessageBox::NoIcon};
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.text = box->text();
        seen.icon = box->icon();
    }
    seen_.push_back(seen);
    dialog->reject();
}

}  // namespace kuvaro
