#pragma once

#include <cstdint>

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
    // Whether the game listens to gamepads at all.
    bool GamepadOn = true;

    bool operator==(const PlayerChoices&) const = default;
};

// A short sign below the board: one that confirms a choice, for about a
// second, or the hint of the very first start, for about five.
enum class Notice { None, SoundOff, SoundOn, FirstHint };

}  // namespace kuvaro
