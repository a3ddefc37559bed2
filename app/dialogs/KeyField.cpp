/*
 * Turns a push button into a recorder for one key. A click starts listening; from then on the key
 * handlers keep the events from the button, until a key, Escape or a loss of focus ends it. The
 * field does not take over the new key itself: it signals the key, and the owner answers with
 * showKey.
 */
#include "app/dialogs/KeyField.h"

#include <QKeyEvent>

#include "app/window/KeyNames.h"

namespace kuvaro {

namespace {

QString NoKey() {
    return KeyField::tr("None");
}

}  // namespace

KeyField::KeyField(QWidget* parent) : QPushButton(NoKey(), parent) {
    connect(this, &QPushButton::clicked, this, &KeyField::listen);
}

// A name that comes while the field listens is only stored, so the prompt stays; stopListening
// shows it.
void KeyField::showKey(const QString& shownName) {
    shown_ = shownName;
    if (!listening_) setText(shown_.isEmpty() ? NoKey() : shown_);
}

void KeyField::listen() {
    listening_ = true;
    modifierPending_ = false;
    setText(tr("Press a key\u2026"));
}

void KeyField::stopListening() {
    listening_ = false;
    modifierPending_ = false;
    setText(shown_.isEmpty() ? NoKey() : shown_);
}

bool KeyField::event(QEvent* event) {
    // The key goes to the field, not to a shortcut of the window.
    if (listening_ && event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt send the key on as an ordinary press, which
        // keyPressEvent then handles.
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void KeyField::keyPressEvent(QKeyEvent* event) {
    if (!listening_) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) return;
    const auto key = static_cast<Qt::Key>(event->key());
    if (key == Qt::Key_Escape) {
        stopListening();
    } else if (key == Qt::Key_Backspace) {
        stopListening();
        emit cleared();
    } else if (IsModifierKey(key)) {
        // Perhaps the first of Ctrl+K: the key may still come.
        modifierPending_ = true;
        pendingModifier_ = event->keyCombination();
        setText(ShownKeyName(QKeyCombination(event->modifiers())) + QStringLiteral("\u2026"));
    } else {
        // Listening ends before the signal, so a showKey called by a slot changes the text at
        // once.
        stopListening();
        emit keyPressed(event->keyCombination());
    }
}

void KeyField::keyReleaseEvent(QKeyEvent* event) {
    if (!listening_) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // Only the release of the modifier pressed last counts.
    if (!modifierPending_ || event->isAutoRepeat() || event->key() != pendingModifier_.key())
        return;
    const QKeyCombination alone = pendingModifier_;
    stopListening();
    emit modifierAlone(alone);
}

void KeyField::focusOutEvent(QFocusEvent* event) {
    if (listening_) stopListening();
    QPushButton::focusOutEvent(event);
}

}  // namespace kuvaro
