#pragma once

#include <cstdint>

namespace kuvaro {

// Virtual-key codes the key handler understands.
constexpr uint16_t VK_SPACE = 32;
constexpr uint16_t VK_LEFT = 37;
constexpr uint16_t VK_UP = 38;
constexpr uint16_t VK_RIGHT = 39;
constexpr uint16_t VK_DOWN = 40;

}  // namespace kuvaro
