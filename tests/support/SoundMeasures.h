#pragma once

#include <cstddef>
#include <vector>

namespace kuvaro {

// Measures of a sound the way a listener would judge it, for the tests of the
// game's sounds. Samples are in -1..1.

// The largest step between neighbouring samples beyond the sound's own slope,
// |x[i] - 2 x[i-1] + x[i-2]|: a sound that starts from silence jumps by its
// first sample, one cut off by its last, while a smooth sound only bends a
// little from one sample to the next.
double largestJump(const std::vector<double>& samples);

// Where sounds begin, heard as a listener would: the 5 ms blocks whose level
// rises 6 dB or more above the quieter of the two before them, to above
// -45 dBFS, at least 30 ms after the last. A sound started again before the
// last one died away counts, as the ear hears it.
std::vector<size_t> onsets(const std::vector<double>& samples, int sampleRate);

// dBFS of the largest sample.
double peakDb(const std::vector<double>& samples);

// The RMS level in dBFS of the 10 ms blocks that sound, those within 20 dB of
// the loudest block: a decaying tail does not make a sound count as softer.
double gatedLoudnessDb(const std::vector<double>& samples, int sampleRate);

// The largest step between neighbouring samples within the first or the last
// `ms` milliseconds: a sound that starts or stops abruptly clicks.
double largestEdgeStep(const std::vector<double>& samples, int sampleRate, double ms);

// How many distinct partials the sound has: peaks of its spectrum within 40 dB
// of the strongest that stand at least 10 dB above the spectrum 30 Hz either
// side of them. A bare sine has one; a chord of rich tones has many.
int partialCount(const std::vector<double>& samples, int sampleRate);

// The frequency of the strongest peak of the sound's spectrum: the pitch the
// ear takes from it.
double dominantHertz(const std::vector<double>& samples, int sampleRate);

// The spectrum's centre of gravity, weighted by power: low for a dull sound,
// high for a bright one.
double spectralCentroidHertz(const std::vector<double>& samples, int sampleRate);

}  // namespace kuvaro
