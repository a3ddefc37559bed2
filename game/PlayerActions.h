#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "Keys.h"

namespace kuvaro {

// The game's actions that a player may give one more key of their own,
// beside the key the game gives each.
enum class PlayerAction : uint8_t {
    ShiftLeft,
    ShiftUp,
    ShiftRight,
    ShiftDown,
    Turn,
    Pause,
    Sound,
    Score,
    Guide,
    FullScreen,
    HowToPlay,
};

constexpr std::size_t PlayerActionCount = 11;

constexpr std::array<PlayerAction, PlayerActionCount> PlayerActions = {
    PlayerAction::ShiftLeft,  PlayerAction::ShiftUp,   PlayerAction::ShiftRight,
    PlayerAction::ShiftDown,  PlayerAction::Turn,      PlayerAction::Pause,
    PlayerAction::Sound,      PlayerAction::Score,     PlayerAction::Guide,
    PlayerAction::FullScreen, PlayerAction::HowToPlay,
};

constexpr std::size_t indexOf(PlayerAction action) {
    return static_cast<std::size_t>(action);
}

// The key the rules know the action by. A key the player added reaches the
// rules as this key, so the action behaves exactly as with its own key.
constexpr uint16_t ActionKeyCode(PlayerAction action) {
    switch (action) {
        case PlayerAction::ShiftLeft:
            return VK_LEFT;
        case PlayerAction::ShiftUp:
            return VK_UP;
        case PlayerAction::ShiftRight:
            return VK_RIGHT;
        case PlayerAction::ShiftDown:
            return VK_DOWN;
        case PlayerAction::Turn:
            return VK_SPACE;
        case PlayerAction::Pause:
            return VK_P;
        case PlayerAction::Sound:
            return VK_M;
        case PlayerAction::Score:
            return VK_S;
        case PlayerAction::Guide:
            return VK_G;
        case PlayerAction::FullScreen:
            return VK_F11;
        case PlayerAction::HowToPlay:
            return VK_H;
    }
    return 0;
}

// The action whose own key this is, whatever modifiers are held with it, as
// the rules take these keys: the Pause key pauses as P does, and Escape
// leaves full screen.
constexpr std::optional<PlayerAction> ActionOwningKey(uint16_t key) {
    if (key == VK_PAUSE) return PlayerAction::Pause;
    if (key == VK_ESCAPE) return PlayerAction::FullScreen;
    for (const PlayerAction action : PlayerActions) {
        if (ActionKeyCode(action) == key) return action;
    }
    return std::nullopt;
}

}  // namespace kuvaro
