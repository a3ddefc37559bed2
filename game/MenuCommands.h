#pragma once

#include <cstdint>

namespace kuvaro {

enum class MenuCommand { None, NewGame, Exit, About, Demo };

// The command whose ball rectangle holds the pick values, bounds inclusive.
// The rectangles do not overlap, so at most one command answers.
MenuCommand menuCommandAt(int32_t pickX, int32_t pickY);

}  // namespace kuvaro
