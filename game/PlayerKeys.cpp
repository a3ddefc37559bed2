// The keys a player adds to the game's actions: what the rules make of them,
// and which keys may be added.
#include "PlayerKeys.h"

namespace kuvaro {

namespace {

std::optional<PlayerAction> ActionWithAddedKey(const AddedKeys& keys, std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (const PlayerAction action : PlayerActions) {
        if (keys[indexOf(action)] == name) return action;
    }
    return std::nullopt;
}

}  // namespace

RulesKey KeyForRules(const AddedKeys& keys, const KeyStroke& stroke) {
    if (const std::optional<PlayerAction> action = ActionWithAddedKey(keys, stroke.name)) {
        return {ActionKeyCode(*action), false};
    }
    return {stroke.code, stroke.control};
}

KeyVerdict JudgeAddedKey(const AddedKeys& keys, PlayerAction action, const KeyStroke& stroke) {
    // Whatever modifiers are held, the rules take these keys as their own.
    if (const std::optional<PlayerAction> owner = ActionOwningKey(stroke.code)) {
        return {KeyRefusal::OwnKey, *owner, MenuCommand::None};
    }
    if (isVolumeKey(stroke.code)) return {KeyRefusal::VolumeKey, action, MenuCommand::None};
    if (const MenuCommand command = shortcutCommand(stroke.code, stroke.control);
        command != MenuCommand::None) {
        return {KeyRefusal::Command, action, command};
    }
    if (isPreferencesKey(stroke.code, stroke.control)) {
        return {KeyRefusal::PreferencesKey, action, MenuCommand::None};
    }
    if (const std::optional<PlayerAction> other = ActionWithAddedKey(keys, stroke.name);
        other && *other != action) {
        return {KeyRefusal::AddedKey, *other, MenuCommand::None};
    }
    return {};
}

}  // namespace kuvaro
