#pragma once

#include <cstdint>
#include <string>

namespace kuvaro {

// What the player chose beyond the rules. The program remembers it between
// runs; the rules only read it and change it on the player's keys.
struct PlayerChoices {
    static constexpr int32_t DefaultVolume = 60;  // of 0..100

    bool SoundOn = true;
    int32_t Volume = DefaultVolume;
    bool ScoreShown = false;
    // The landing guide: where the flying figure will stop.
    bool GuideShown = false;
    // The language of the game's texts, as its translations are named ("de",
    // "pt_BR"); empty follows the system's. Short enough to be kept without
    // an allocation.
    std::string Language{};

    bool operator==(const PlayerChoices&) const = default;
};

// A short sign below the board: one that confirms a choice, for about a
// second, or the hint of the very first start, for about five.
enum class Notice { None, SoundOff, SoundOn, FirstHint };

}  // namespace kuvaro
