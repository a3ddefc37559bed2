#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CueSoundNames.h"
#include "game/Cue.h"

namespace kuvaro {

// Mixes the game's sounds into one mono stream. Each cue has one voice: a cue
// started again while it still sounds starts over, so a burst of presses never
// piles up sound; different cues overlap.
class CueMixer {
public:
    // The cue's samples; none leaves the cue silent.
    void setSound(Cue cue, std::vector<int16_t> samples);
    bool hasSound(Cue cue) const { return !voices_[index(cue)].samples.empty(); }

    // Starts the cue from its first sample.
    void start(Cue cue);
    // 0..100. Nothing is heard at 0, not even the end of a sound under way.
    void setVolume(int32_t volume);
    bool sounding() const;
    // Fills out with the next frames of the mix, silence where nothing sounds.
    // Returns how many of them carry sound: after the last of them, all is
    // silence until a cue starts again.
    size_t mix(int16_t* out, size_t frames);

private:
    struct Voice {
        std::vector<int16_t> samples;
        size_t position = 0;
        bool sounding = false;
    };

    static size_t index(Cue cue) { return static_cast<size_t>(cue); }

    std::array<Voice, CueCount> voices_;
    double gain_ = 1;
};

}  // namespace kuvaro
