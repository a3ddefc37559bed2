#pragma once

#include <cstdint>

namespace kuvaro {

enum class MenuCommand { None, NewGame, Exit, About, Demo };

// The command whose ball rectangle holds the pick values, bounds inclusive.
// The rectangles do not overlap, so at most one command answers.
MenuCommand menuCommandAt(int32_t pickX, int32_t pickY);

// The command a key runs besides its usual handling: Ctrl+N a new game, F1
// About (with or without Ctrl), Ctrl+Q exit. The demo has no key: any key
// ends it.
MenuCommand shortcutCommand(uint16_t key, bool control);

}  // namespace kuvaro
