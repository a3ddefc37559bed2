#include "GameTime.h"

#include <cstdio>

namespace kuvaro {

std::string GameTimeText(int32_t seconds) {
    // The clock only counts up from 0; anything below reads as 0.
    const int32_t shown = seconds < 0 ? 0 : seconds;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", shown / 60, shown % 60);
    return text;
}

}  // namespace kuvaro
