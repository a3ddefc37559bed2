#include "PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace kuvaro {

namespace {

// How fast the gain comes back once the overlap is over: a time constant
// long against the cues' lowest tones, so that the gain does not follow
// their waves and roughen them, and short against the gap between presses.
constexpr float ReleaseSeconds = 0.1f;
// Close enough to unity to be unity: the last step is a thousandth of the
// sound's level, 60 dB below it.
constexpr float UnityWithin = 1e-3f;

}  // namespace

PeakLimiter::PeakLimiter(int sampleRate)
    : release_(1 - std::exp(-1 / (ReleaseSeconds * static_cast<float>(sampleRate)))) {}

float PeakLimiter::neededGain(float magnitude) {
    if (magnitude <= Threshold) return 1;
    // tanh bends the line away from the threshold with its own slope there,
    // so the knee has no corner, and stays below the ceiling however loud:
    // its top lies a step under it, room for the rounding of a float.
    constexpr float room = Ceiling - 1 - Threshold;
    const float limited = Threshold + room * std::tanh((magnitude - Threshold) / room);
    return limited / magnitude;
}

float PeakLimiter::process(float sample) {
    gain_ = std::min(gain_, neededGain(std::abs(sample)));
    const float limited = sample * gain_;
    if (gain_ < 1) {
        gain_ += (1 - gain_) * release_;
        if (1 - gain_ < UnityWithin) gain_ = 1;
    }
    return limited;
}

}  // namespace kuvaro
