/*
 * Turns Qt's key combinations into the names the choices file keeps and the strokes the rules
 * judge, and back. A remembered name goes through KeyOfName, which drops what UntypableReason
 * rejects, then becomes a PressedKey whose stroke JudgeAddedKey accepts or refuses. RefusalText
 * words such a refusal for the player. The names written are made without AltGr, and reading back
 * relies on the portable spelling.
 */
#include "app/window/KeyNames.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "app/window/KeyCodes.h"
#include "app/window/PlayerActionTexts.h"

namespace kuvaro {

namespace {

// Only the AltGr flag goes; the keypad flag stays with the others, so "Num+8" and "8" remain two
// different keys.
QKeyCombination WithoutAltGr(QKeyCombination key) {
    return QKeyCombination(key.keyboardModifiers() & ~Qt::GroupSwitchModifier, key.key());
}

}  // namespace

bool IsModifierKey(Qt::Key key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Multi_key:
            return true;
        default:
            return false;
    }
}

namespace {

// A name that reads back as the very same key; a dead key's does not.
bool HasPortableName(QKeyCombination key) {
    const QKeySequence named(key);
    const QKeySequence read = QKeySequence::fromString(named.toString(QKeySequence::PortableText),
                                                       QKeySequence::PortableText);
    // The comparison covers the modifiers as well as the key, so a name that loses either is
    // refused.
    return read.count() == 1 && read[0] == key;
}

// Whole sentences, so that each language can put the key where it belongs.
QString CommandRefusal(MenuCommand command, const QString& key) {
    switch (command) {
        case MenuCommand::NewGame:
            return QCoreApplication::translate("KeyNames",
                                               "Kept for the game: %1 starts a new game.")
                .arg(key);
        case MenuCommand::Exit:
            return QCoreApplication::translate("KeyNames", "Kept for the game: %1 quits.").arg(key);
        case MenuCommand::About:
            return QCoreApplication::translate("KeyNames", "Kept for the game: %1 opens About.")
                .arg(key);
        // These two have no sentence of their own and take the general one after the switch.
        case MenuCommand::Demo:
        case MenuCommand::None:
            break;
    }
    return QCoreApplication::translate("KeyNames", "Kept for the game: %1 is the game's.").arg(key);
}

}  // namespace

std::string PortableKeyName(QKeyCombination key) {
    return QKeySequence(WithoutAltGr(key)).toString(QKeySequence::PortableText).toStdString();
}

// For display only: KeyOfName reads portable text, and the native spelling can differ from it.
QString ShownKeyName(QKeyCombination key) {
    return QKeySequence(WithoutAltGr(key)).toString(QKeySequence::NativeText);
}

PressedKey::PressedKey(const QKeyEvent& event) : PressedKey(event.keyCombination()) {}

// The code is 0 for a key virtualKeyCode does not know, such as the semicolon; the name still
// tells such keys apart.
PressedKey::PressedKey(QKeyCombination key)
    : code_(virtualKeyCode(key.key())),
      control_(key.keyboardModifiers().testFlag(Qt::ControlModifier)),
      name_(PortableKeyName(key)) {}

std::optional<QString> UntypableReason(QKeyCombination key) {
    // AltGr is cleared before the name is tested, so the key is judged in the same form in which
    // PortableKeyName writes it.
    key = WithoutAltGr(key);
    // Tested before the name, so that Shift alone gets the advice to hold it with another key and
    // not the general refusal.
    if (IsModifierKey(key.key())) {
        return QCoreApplication::translate(
                   "KeyNames", "%1 alone is no key to play with: hold it with another key.")
            .arg(QKeySequence(key.key()).toString(QKeySequence::NativeText));
    }
    if (key.key() == Qt::Key_unknown || key.key() == 0 || !HasPortableName(key)) {
        return QCoreApplication::translate(
            "KeyNames", "This key types nothing the game can name: choose another.");
    }
    return std::nullopt;
}

std::optional<QKeyCombination> KeyOfName(std::string_view name) {
    const QKeySequence read = QKeySequence::fromString(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
        QKeySequence::PortableText);
    // A sequence such as "Ctrl+K, Ctrl+C" reads as two keys and is refused, and an empty name
    // reads as none.
    if (read.count() != 1 || UntypableReason(read[0])) return std::nullopt;
    return read[0];
}

// Each key is judged against those already accepted, in the order of PlayerActions: when two
// actions remember the same key, the earlier one keeps it and the later one's entry stays as it
// was constructed.
AddedKeys UsableAddedKeys(const AddedKeys& keys) {
    AddedKeys usable;
    for (const PlayerAction action : PlayerActions) {
        const std::optional<QKeyCombination> key = KeyOfName(keys[indexOf(action)]);
        if (!key) continue;
        const PressedKey pressed(*key);
        if (JudgeAddedKey(usable, action, pressed.stroke()).accepted()) {
            // Written from the key as read, not copied from the remembered text, which gives the
            // usual spelling. It must be a string of its own, since the stroke's name belongs to
            // pressed, which ends with this turn of the loop.
            usable[indexOf(action)] = std::string(pressed.stroke().name);
        }
    }
    return usable;
}

// The verdict's owner is read only for a key taken by an action, and its command only for a
// command's key; with no refusal the text is empty.
QString RefusalText(const KeyVerdict& verdict, const QString& key) {
    switch (verdict.refusal) {
        case KeyRefusal::OwnKey:
            return QCoreApplication::translate("KeyNames",
                                               "Taken: %1 is the key of \u201c%2\u201d.")
                .arg(key, ActionLabel(verdict.owner));
        case KeyRefusal::AddedKey:
            return QCoreApplication::translate("KeyNames",
                                               "Taken: %1 is already added to \u201c%2\u201d.")
                .arg(key, ActionLabel(verdict.owner));
        case KeyRefusal::Command:
            return CommandRefusal(verdict.command, key);
        case KeyRefusal::PreferencesKey:
            return QCoreApplication::translate("KeyNames",
                                               "Kept for the game: %1 opens the preferences.")
                .arg(key);
        case KeyRefusal::VolumeKey:
            return QCoreApplication::translate("KeyNames",
                                               "Kept for the game: %1 changes the volume.")
                .arg(key);
        case KeyRefusal::None:
            break;
    }
    return {};
}

}  // namespace kuvaro
