#include "CueMixer.h"

#include <algorithm>

namespace kuvaro {

void CueMixer::setSound(Cue cue, std::vector<int16_t> samples) {
    Voice& voice = voices_[index(cue)];
    voice = Voice{};
    voice.samples = std::move(samples);
}

void CueMixer::start(Cue cue) {
    Voice& voice = voices_[index(cue)];
    voice.position = 0;
    voice.sounding = !voice.samples.empty() && gain_ > 0;
}

void CueMixer::setVolume(int32_t volume) {
    // Loudness follows roughly the square of the amplitude, so the square
    // makes the steps of the volume sound even.
    const double fraction = std::clamp(volume, 0, 100) / 100.0;
    gain_ = fraction * fraction;
    if (gain_ > 0) return;
    for (Voice& voice : voices_)
        voice.sounding = false;
}

bool CueMixer::sounding() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice& voice) { return voice.sounding; });
}

size_t CueMixer::mix(int16_t* out, size_t frames) {
    std::vector<int32_t> sum(frames, 0);
    size_t soundingFrames = 0;
    for (Voice& voice : voices_) {
        if (!voice.sounding) continue;
        const size_t count = std::min(frames, voice.samples.size() - voice.position);
        soundingFrames = std::max(soundingFrames, count);
        for (size_t i = 0; i < count; ++i)
            sum[i] += voice.samples[voice.position + i];
        voice.position += count;
        voice.sounding = voice.position < voice.samples.size();
    }
    for (size_t i = 0; i < frames; ++i) {
        const double scaled = sum[i] * gain_;
        out[i] = static_cast<int16_t>(std::clamp(scaled, -32768.0, 32767.0));
    }
    return soundingFrames;
}

}  // namespace kuvaro
