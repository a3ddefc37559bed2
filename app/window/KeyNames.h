#pragma once

#include <QKeyCombination>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "game/PlayerKeys.h"

class QKeyEvent;

namespace kuvaro {

// The portable name of a key with the modifiers held ("W", "Ctrl+K",
// "Num+8"), by which the choices file keeps a key the player added. AltGr
// is left out: it has made the key what it is already.
std::string PortableKeyName(QKeyCombination key);
// The name the player reads, in the desktop's own words.
QString ShownKeyName(QKeyCombination key);

// A key pressed, as the rules read it.
class PressedKey {
public:
    explicit PressedKey(const QKeyEvent& event);
    explicit PressedKey(QKeyCombination key);
    PressedKey(const PressedKey&) = delete;
    PressedKey& operator=(const PressedKey&) = delete;

    // Valid while this lives: it holds the name.
    KeyStroke stroke() const { return {code_, control_, name_}; }

private:
    uint16_t code_;
    bool control_;
    std::string name_;
};

// A key that only changes what other keys do: Shift, Ctrl, Alt, Caps Lock...
bool IsModifierKey(Qt::Key key);

// Why the key cannot be one the player adds, or nothing when it can: a
// modifier alone, a dead key, a key without a name the file could keep.
std::optional<QString> UntypableReason(QKeyCombination key);

// The key a portable name stands for, when it is a key the player could add.
std::optional<QKeyCombination> KeyOfName(std::string_view name);

// The keys the game can use of those remembered: each in its usual spelling,
// and left out where the name is none the game can read, or where the rules
// refuse it (an own key, a command's, one added to two actions).
AddedKeys UsableAddedKeys(const AddedKeys& keys);

// The refusal in a short sentence, with the key as the player reads it.
QString RefusalText(const KeyVerdict& verdict, const QString& key);

}  // namespace kuvaro
