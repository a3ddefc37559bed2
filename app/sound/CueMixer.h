#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CueSoundNames.h"
#include "PeakLimiter.h"
#include "game/Cue.h"

namespace kuvaro {

// Mixes the game's sounds into one mono stream, without a click anywhere: a
// cue fades in over its first few milliseconds, a cue started again while it
// still sounds fades its old sound out beneath the new one instead of
// stopping it dead, and a change of volume (the sound turned off included)
// glides to the new level. Different cues overlap, and where they add up
// past a cue's own loudness the limiter keeps them below full scale.
class CueMixer {
public:
    // How long a fade takes: 4 ms at the game's 44.1 kHz, short enough not to
    // soften a sound's attack to the ear, long enough to leave no step in it.
    static constexpr size_t FadeFrames = 176;

    CueMixer();

    // The cue's samples; none leaves the cue silent.
    void setSound(Cue cue, std::vector<int16_t> samples);
    bool hasSound(Cue cue) const { return !sounds_[index(cue)].empty(); }

    // Whether starting the cue would sound: it has a sound, and the volume
    // is above nothing.
    bool canStart(Cue cue) const { return hasSound(cue) && targetGain_ > 0; }
    // Starts the cue from its first sample.
    void start(Cue cue);
    // 0..100: the amplitude in proportion, 100 the sounds as they are made.
    // Nothing is heard at 0, not even the end of a sound under way.
    void setVolume(int32_t volume);
    bool sounding() const;
    // Fills out with the next frames of the mix, silence where nothing sounds.
    // Returns how many of them carry sound: after the last of them, all is
    // silence until a cue starts again.
    size_t mix(int16_t* out, size_t frames);

private:
    struct Voice {
        Cue cue = Cue::ShiftMade;
        size_t position = 0;
        // Frames left of the fade out, once it has begun.
        size_t fadeOutLeft = 0;
        bool fadingOut = false;
        bool active = false;
    };

    static size_t index(Cue cue) { return static_cast<size_t>(cue); }
    Voice& freeVoice();
    // The voice's next sample, its fades applied; false once it has ended.
    bool nextSample(Voice& voice, float& sample) const;
    float nextGain();
    void silenceAll();

    std::array<std::vector<int16_t>, CueCount> sounds_;
    // Room for every cue to sound while an earlier sound of it fades out.
    std::array<Voice, 2 * CueCount> voices_;
    std::vector<float> ramp_;
    std::vector<float> sum_;
    PeakLimiter limiter_;
    float gain_ = 1;
    float targetGain_ = 1;
    float gainStep_ = 0;
};

}  // namespace kuvaro
