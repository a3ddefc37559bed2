/*
 * Cuts a recording into sounding spans by the energy of fixed blocks, then slides a known waveform
 * around a span's start to score the likeness. Spans hold indices, so MatchAt needs the same
 * recording that FindSounds was given. Nothing is kept between calls.
 */
#include "SoundEvents.h"

#include <algorithm>
#include <cmath>

namespace kuvaro {

namespace {

constexpr double ThresholdRms = 0.00316;  // -50 dBFS

bool BlockSounds(const std::vector<double>& recording, size_t first, size_t count) {
    double sum = 0;
    for (size_t i = first; i < first + count; ++i)
        sum += recording[i] * recording[i];
    return std::sqrt(sum / static_cast<double>(count)) > ThresholdRms;
}

double Correlation(const std::vector<double>& recording, size_t at,
                   const std::vector<double>& sound) {
    double both = 0, recorded = 0, known = 0;
    // Needs at <= recording.size(), or the unsigned subtraction wraps; a sound running past the
    // end is compared only where they overlap.
    const size_t count = std::min(sound.size(), recording.size() - at);
    for (size_t i = 0; i < count; ++i) {
        both += recording[at + i] * sound[i];
        recorded += recording[at + i] * recording[at + i];
        known += sound[i] * sound[i];
    }
    return recorded > 0 && known > 0 ? both / std::sqrt(recorded * known) : 0;
}

}  // namespace

std::vector<SoundSpan> FindSounds(const std::vector<double>& recording, int sampleRate) {
    // The rate must be at least 200, so that block is nonzero and the loop advances.
    const auto block = static_cast<size_t>(sampleRate / 200);
    const auto closedGap = static_cast<size_t>(sampleRate / 25);
    std::vector<SoundSpan> spans;
    for (size_t first = 0; first + block <= recording.size(); first += block) {
        if (!BlockSounds(recording, first, block)) continue;
        const size_t last = first + block - 1;
        // At 48000 Hz, seven silent blocks give 1920 - 239 = 1681 <= 1920 and join; eight give
        // 1921 and start a new span.
        if (!spans.empty() && first - spans.back().last <= closedGap) {
            spans.back().last = last;
        } else {
            spans.push_back({first, last});
        }
    }
    return spans;
}

double MatchAt(const std::vector<double>& recording, const SoundSpan& span,
               const std::vector<double>& sound, int sampleRate) {
    const auto reach = static_cast<size_t>(sampleRate / 50);
    const size_t from = span.first > reach ? span.first - reach : 0;
    const size_t to = std::min(span.first + reach, recording.size());
    // Starting at 0 makes an inverted waveform score 0, not negative.
    double best = 0;
    for (size_t at = from; at < to; ++at)
        best = std::max(best, Correlation(recording, at, sound));
    return best;
}

double LargestSample(const std::vector<double>& recording) {
    double largest = 0;
    for (double sample : recording)
        largest = std::max(largest, std::abs(sample));
    return largest;
}

}  // namespace kuvaro
