#pragma once

#include <cstdint>
#include <string>

namespace kuvaro {

// The game time as a player reads it: minutes and two-digit seconds ("3:07"),
// minutes going on past an hour ("75:00").
std::string GameTimeText(int32_t seconds);

}  // namespace kuvaro
