#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "PlayerActions.h"

namespace kuvaro {

// The key a player added to each action, by the key's portable name as the
// desktop writes it ("W", "Ctrl+K", "Num+8"); empty where none was added.
using AddedKeys = std::array<std::string, PlayerActionCount>;

// What the player chose beyond the rules. The program remembers it between
// runs; the rules only read it and change it on the player's keys.
struct PlayerChoices {
    static constexpr int32_t DefaultVolume = 60;  // of 0..100
    static constexpr int32_t VolumeStep = 10;

    bool SoundOn = true;
    int32_t Volume = DefaultVolume;
    bool ScoreShown = false;
    // The landing guide: where the flying figure will stop.
    bool GuideShown = false;
    // The marker drawn in black and white, which stands out against the
    // blocks for every eye; off, the frame is the game's own.
    bool MarkerHighContrast = false;
    AddedKeys Keys{};
    // Whether the game listens to gamepads at all.
    bool GamepadOn = true;
    // The language of the game's texts, as its translations are named ("de",
    // "pt_BR"); empty follows the system's. Short enough to be kept without
    // an allocation.
    std::string Language{};

    bool operator==(const PlayerChoices&) const = default;
};

// A short sign below the board: one that confirms a choice, for about a
// second, or the hint of the very first start, for about five.
enum class Notice { None, SoundOff, SoundOn, FirstHint, Volume };

}  // namespace kuvaro
