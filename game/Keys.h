#pragma once

#include <cstdint>

namespace kuvaro {

// Virtual-key codes the key handler understands.
constexpr uint16_t VK_SPACE = 32;
constexpr uint16_t VK_LEFT = 37;
constexpr uint16_t VK_UP = 38;
constexpr uint16_t VK_RIGHT = 39;
constexpr uint16_t VK_DOWN = 40;

// Keys of the pause and of the ball commands' shortcuts.
constexpr uint16_t VK_PAUSE = 19;
constexpr uint16_t VK_N = 'N';
constexpr uint16_t VK_P = 'P';
constexpr uint16_t VK_Q = 'Q';
constexpr uint16_t VK_F1 = 112;

// Keys of the player's choices.
constexpr uint16_t VK_ESCAPE = 27;
constexpr uint16_t VK_M = 'M';
constexpr uint16_t VK_S = 'S';
constexpr uint16_t VK_F11 = 122;
constexpr uint16_t VK_G = 'G';
constexpr uint16_t VK_H = 'H';

// The volume keys, '-' and '+' ('=' shares the key of '+'), and the comma of
// Ctrl+, (the preferences), by their usual desktop codes.
constexpr uint16_t VK_OEM_PLUS = 187;
constexpr uint16_t VK_OEM_COMMA = 188;
constexpr uint16_t VK_OEM_MINUS = 189;

constexpr bool isPauseKey(uint16_t key) {
    return key == VK_P || key == VK_PAUSE;
}

}  // namespace kuvaro
