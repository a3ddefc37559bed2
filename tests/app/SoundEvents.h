#pragma once

#include <cstddef>
#include <vector>

namespace kuvaro {

// The stretches of a recording where something sounds, found from its energy:
// 5 ms blocks above -50 dBFS, with gaps under 40 ms closed.
struct SoundSpan {
    size_t first;  // sample indices
    size_t last;
};
std::vector<SoundSpan> FindSounds(const std::vector<double>& recording, int sampleRate);

// How well a known sound matches what was recorded at the span: the largest
// normalised correlation of the two for the sound starting within 20 ms of
// the span's start, 1 for the same waveform at any level.
double MatchAt(const std::vector<double>& recording, const SoundSpan& span,
               const std::vector<double>& sound, int sampleRate);

// The largest sample of the recording, in magnitude.
double LargestSample(const std::vector<double>& recording);

}  // namespace kuvaro
