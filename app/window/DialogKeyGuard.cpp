#include "app/window/DialogKeyGuard.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>

namespace kuvaro {

namespace {

// The key as the keyboard names it where the window system tells (a press
// and its release carry the same scan code whatever Shift does to the
// symbol), or else as Qt names it.
PlayerInput InputOf(const QKeyEvent& key) {
    const quint32 scanCode = key.nativeScanCode();
    return {PlayerInput::Device::Keyboard,
            scanCode != 0 ? scanCode : static_cast<uint32_t>(key.key()) | 0x8000'0000u};
}

// The dialog a widget belongs to, if it is one of the program's dialogs.
const QDialog* DialogOf(QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget ? qobject_cast<const QDialog*>(widget->window()) : nullptr;
}

}  // namespace

DialogKeyGuard::DialogKeyGuard(QObject* parent) : QObject(parent) {
    clock_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

bool DialogKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (watched->isWidgetType() && qobject_cast<QDialog*>(watched) != nullptr)
                guard_.dialogOpened(nowMs());
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return holdsBack(watched, static_cast<QKeyEvent&>(*event));
        default:
            return false;
    }
}

bool DialogKeyGuard::holdsBack(QObject* receiver, QKeyEvent& key) {
    const PlayerInput input = InputOf(key);
    const bool repeat = key.isAutoRepeat();
    // A key a widget leaves comes here again on its way to the widget's
    // parents; telling the guard twice changes nothing.
    if (key.type() == QEvent::KeyRelease) {
        if (!repeat) guard_.inputUp(input);
        return false;
    }
    if (key.type() == QEvent::KeyPress && !repeat) guard_.inputDown(input, nowMs());
    if (DialogOf(receiver) == nullptr || guard_.accepts(input, repeat, nowMs())) return false;
    // A shortcut override taken here keeps the dialog's shortcuts from
    // firing; the press that follows is then held back too.
    key.accept();
    return true;
}

}  // namespace kuvaro
