#pragma once

#include <cstdint>

namespace kuvaro {

// The virtual-key code the rules know a key by: the arrows 37..40 and the
// space bar 32; letters and digits by their capital ASCII code; the other
// keys by their usual desktop code, or 0 when they have none.
uint16_t virtualKeyCode(int qtKey);

}  // namespace kuvaro
