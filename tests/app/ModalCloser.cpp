#include "ModalCloser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace kuvaro {

ModalCloser::ModalCloser(Play play) : play_(std::move(play)) {
    poll_.setInterval(30);
    QObject::connect(&poll_, &QTimer::timeout, [this] { playActiveModal(); });
    poll_.start();
}

void ModalCloser::clickButton(QDialog& dialog, const char* objectName) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(objectName));
    if (!button) {
        ADD_FAILURE() << "no button " << objectName;
        dialog.reject();
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void ModalCloser::playActiveModal() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A play may wait in a nested loop of its own; it finishes first. A box
    // that the dialog opens meanwhile is played in its turn.
    if (!dialog || !dialog->isVisible() || playing_.contains(dialog)) return;
    Seen seen{dialog->metaObject()->className(), dialog->windowTitle(), {}, QMessageBox::NoIcon};
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.text = box->text();
        seen.icon = box->icon();
    }
    seen_.push_back(seen);
    playing_.insert(dialog);
    // Qt never fires a timer again while its own handler runs, so a box that
    // opens during the play is watched for by a timer of the play's own.
    QTimer nestedPoll;
    nestedPoll.setInterval(poll_.interval());
    QObject::connect(&nestedPoll, &QTimer::timeout, [this] { playActiveModal(); });
    nestedPoll.start();
    if (play_) {
        play_(*dialog);
    } else {
        dialog->reject();
    }
    playing_.remove(dialog);
}

}  // namespace kuvaro
