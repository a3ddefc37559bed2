#include "CueMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kuvaro {

CueMixer::CueMixer() : ramp_(FadeFrames + 1), limiter_(CueSampleRate) {
    // Half a cosine from 0 to 1: no step at either end, nor in its slope.
    for (size_t k = 0; k <= FadeFrames; ++k) {
        const double phase = std::numbers::pi * static_cast<double>(k) / FadeFrames;
        ramp_[k] = static_cast<float>(0.5 - 0.5 * std::cos(phase));
    }
}

void CueMixer::setSound(Cue cue, std::vector<int16_t> samples) {
    for (Voice& voice : voices_) {
        if (voice.cue == cue) voice.active = false;
    }
    sounds_[index(cue)] = std::move(samples);
}

void CueMixer::start(Cue cue) {
    if (!canStart(cue)) return;
    for (Voice& voice : voices_) {
        if (!voice.active || voice.cue != cue) continue;
        if (voice.fadingOut) {
            // At most one earlier sound fades beneath the new one.
            voice.active = false;
        } else if (voice.position == 0) {
            // Not heard yet: it simply starts now.
            return;
        } else {
            voice.fadingOut = true;
            voice.fadeOutLeft = FadeFrames;
        }
    }
    freeVoice() = Voice{.cue = cue, .active = true};
}

CueMixer::Voice& CueMixer::freeVoice() {
    // Each cue has at most two voices, so one of the slots is always free.
    return *std::find_if(voices_.begin(), voices_.end(),
                         [](const Voice& voice) { return !voice.active; });
}

void CueMixer::setVolume(int32_t volume) {
    // The amplitude in proportion to the volume: the default 60 puts a cue
    // near -18 dBFS, with its peaks well below full scale.
    targetGain_ = static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
    if (!sounding()) {
        gain_ = targetGain_;
        return;
    }
    gainStep_ = (targetGain_ - gain_) / FadeFrames;
    if (gainStep_ == 0) gain_ = targetGain_;
}

bool CueMixer::sounding() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice& voice) { return voice.active; });
}

bool CueMixer::nextSample(Voice& voice, float& sample) const {
    const std::vector<int16_t>& samples = sounds_[index(voice.cue)];
    if (voice.position >= samples.size() || (voice.fadingOut && voice.fadeOutLeft == 0)) {
        voice.active = false;
        return false;
    }
    float envelope = ramp_[std::min(voice.position + 1, FadeFrames)];
    if (voice.fadingOut) envelope *= ramp_[--voice.fadeOutLeft];
    sample = samples[voice.position++] * envelope;
    return true;
}

float CueMixer::nextGain() {
    const float gain = gain_;
    if (gain_ != targetGain_) {
        gain_ += gainStep_;
        const bool passed = gainStep_ > 0 ? gain_ >= targetGain_ : gain_ <= targetGain_;
        if (passed) gain_ = targetGain_;
    }
    return gain;
}

void CueMixer::silenceAll() {
    for (Voice& voice : voices_)
        voice.active = false;
}

size_t CueMixer::mix(int16_t* out, size_t frames) {
    sum_.assign(frames, 0.0f);
    size_t soundingFrames = 0;
    for (Voice& voice : voices_) {
        size_t i = 0;
        float sample = 0;
        while (voice.active && i < frames && nextSample(voice, sample))
            sum_[i++] += sample;
        soundingFrames = std::max(soundingFrames, i);
    }
    for (size_t i = 0; i < frames; ++i) {
        const float scaled = std::round(limiter_.process(sum_[i] * nextGain()));
        out[i] = static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
    }
    // Turned down to nothing: what was still under way has faded out.
    if (targetGain_ <= 0 && gain_ <= 0) silenceAll();
    return soundingFrames;
}

}  // namespace kuvaro
