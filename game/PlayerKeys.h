#pragma once

#include <cstdint>
#include <string_view>

#include "MenuCommands.h"
#include "PlayerActions.h"
#include "PlayerChoices.h"

namespace kuvaro {

// A key as the window reads it: the rules' code for it (0 for a key the
// rules have no code for), whether Control was held, and its portable name
// with the modifiers held, by which a key the player added is known.
struct KeyStroke {
    uint16_t code = 0;
    bool control = false;
    std::string_view name;
};

// A key as the rules take it.
struct RulesKey {
    uint16_t code = 0;
    bool control = false;
    bool operator==(const RulesKey&) const = default;
};

// A key the player added to an action reaches the rules as that action's own
// key, without Control, so that every rule of that key holds for it; any
// other key reaches them as itself.
RulesKey KeyForRules(const AddedKeys& keys, const KeyStroke& stroke);

// Why a key cannot be added to an action.
enum class KeyRefusal {
    None,
    // The own key of an action (of this one too): owner tells which.
    OwnKey,
    // Added to another action already: owner tells which.
    AddedKey,
    // A key of the game's commands, Ctrl+N, Ctrl+Q or F1: command tells
    // which.
    Command,
    // Ctrl+, which opens the preferences.
    PreferencesKey,
    // '-', '+' or '=', which change the volume.
    VolumeKey,
};

struct KeyVerdict {
    KeyRefusal refusal = KeyRefusal::None;
    PlayerAction owner = PlayerAction::ShiftLeft;
    MenuCommand command = MenuCommand::None;

    bool accepted() const { return refusal == KeyRefusal::None; }
};

// Whether the stroke may be added to the action, beside the keys added so
// far. The same key again for the same action is accepted: it changes nothing.
KeyVerdict JudgeAddedKey(const AddedKeys& keys, PlayerAction action, const KeyStroke& stroke);

// Whether the key is one of the volume keys, '-' and '+'.
constexpr bool isVolumeKey(uint16_t key) {
    return key == VK_OEM_MINUS || key == VK_OEM_PLUS;
}

// Whether the key opens the preferences: Ctrl+, (the desktop's usual key).
constexpr bool isPreferencesKey(uint16_t key, bool control) {
    return key == VK_OEM_COMMA && control;
}

}  // namespace kuvaro
