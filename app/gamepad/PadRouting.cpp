#include "PadRouting.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace kuvaro {

namespace {

QPushButton* DefaultButtonOf(QWidget& dialog) {
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) return button;
    }
    // A message box whose button never had the focus (no window manager gave
    // the box the keyboard) still has the button that accepts it.
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::AcceptRole)
                return qobject_cast<QPushButton*>(button);
        }
    }
    return nullptr;
}

}  // namespace

PadTarget PadTargetNow(const QWindow& gameWindow) {
    // The bare window of the benchmark has no dialogs.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (QWidget* modal = QApplication::activeModalWidget())
            return {PadTarget::Kind::Dialog, modal};
        QWidget* active = QApplication::activeWindow();
        if (qobject_cast<QDialog*>(active) != nullptr) return {PadTarget::Kind::Dialog, active};
    }
    if (QGuiApplication::focusWindow() == &gameWindow) return {PadTarget::Kind::Game, nullptr};
    return {};
}

bool PressDefaultButton(QWidget& dialog) {
    QPushButton* button = DefaultButtonOf(dialog);
    if (button == nullptr) return false;
    button->click();
    return true;
}

}  // namespace kuvaro
