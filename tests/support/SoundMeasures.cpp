/*
 * Reduces a list of samples to single figures that tests can compare with limits. One group works
 * on the samples directly, either step by step or in short blocks whose mean power becomes a level
 * in dB. The other group goes through spectrumDb(), which windows the sound, pads it and runs
 * fft(), and then turns bin numbers into hertz. The functions keep no state between calls, and
 * silence is floored at -200 dB so that no logarithm of zero arises.
 */
#include "SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace kuvaro {

namespace {

double toDb(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-10));
}

// In-place radix-2 transform, unnormalised; the size must be a power of two, because the passes
// split the data into halves down to pairs.
void fft(std::vector<std::complex<double>>& data) {
    const size_t n = data.size();
    // Puts the data in bit-reversed order, with j counting upwards from the top bit. For 8 points
    // j runs 4, 2, 6, 1 and so on, so 1 swaps with 4 and 3 with 6; the test i < j keeps a pair
    // from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step =
            std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> twiddle = 1;
            for (size_t k = 0; k < length / 2; ++k) {
                // Both halves are read before either is written, since the results overwrite the
                // same two places.
                const std::complex<double> even = data[start + k];
                const std::complex<double> odd = data[start + k + length / 2] * twiddle;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                twiddle *= step;
            }
        }
    }
}

// Magnitudes in dB of the Hann-windowed sound, zero-padded to 2^16 points.
std::vector<double> spectrumDb(const std::vector<double>& samples) {
    const size_t points = 1 << 16;
    std::vector<std::complex<double>> data(points);
    // Samples beyond 65536 are ignored. The window spans the sound's own length, not the padded
    // one, so it falls to zero at both ends of the sound.
    const size_t count = std::min(samples.size(), points);
    for (size_t i = 0; i < count; ++i) {
        const double window =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / (count - 1));
        data[i] = samples[i] * window;
    }
    fft(data);
    // The input is real, so the upper half of the transform mirrors the lower and is dropped. Bin
    // i stands for i * sampleRate / 65536 hertz.
    std::vector<double> magnitudes(points / 2);
    for (size_t i = 0; i < magnitudes.size(); ++i)
        magnitudes[i] = toDb(std::abs(data[i]));
    return magnitudes;
}

}  // namespace

// Fewer than three samples give 0. The run 0, 0.1, 0.2 also gives 0, as its slope is steady, while
// 0, 0, 0.5 gives 0.5.
double largestJump(const std::vector<double>& samples) {
    double largest = 0;
    for (size_t i = 2; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    return largest;
}

std::vector<size_t> onsets(const std::vector<double>& samples, int sampleRate) {
    const auto block = static_cast<size_t>(sampleRate / 200);
    const auto apart = static_cast<size_t>(sampleRate * 30 / 1000);
    std::vector<size_t> found;
    // Starting both levels at the floor lets a sound that begins in the first block count as an
    // onset.
    double previous = -200;
    double beforePrevious = -200;
    for (size_t start = 0; start + block <= samples.size(); start += block) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i)
            sum += samples[i] * samples[i];
        const double level = 10 * std::log10(std::max(sum / static_cast<double>(block), 1e-20));
        // Comparing with the quieter of two blocks catches a rise spread over both: after -50 and
        // -46, a block at -43 is 7 dB up and counts, though its last step was only 3 dB.
        const bool rises = level > -45 && level - std::min(previous, beforePrevious) >= 6;
        if (rises && (found.empty() || start - found.back() >= apart)) found.push_back(start);
        beforePrevious = previous;
        previous = level;
    }
    return found;
}

double peakDb(const std::vector<double>& samples) {
    double peak = 0;
    for (double sample : samples)
        peak = std::max(peak, std::abs(sample));
    return toDb(peak);
}

double gatedLoudnessDb(const std::vector<double>& samples, int sampleRate) {
    const size_t block = static_cast<size_t>(sampleRate / 100);
    std::vector<double> powers;
    for (size_t start = 0; start + block <= samples.size(); start += block) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i)
            sum += samples[i] * samples[i];
        powers.push_back(sum / static_cast<double>(block));
    }
    if (powers.empty()) return -200;
    // A hundredth of the power is 20 dB down. Block powers 0.01, 0.01 and 0.00005 give a gate of
    // 0.0001, so the third is left out and the result is -20 dB. The loudest block passes its own
    // gate, so counted is at least 1.
    const double gate = *std::max_element(powers.begin(), powers.end()) / 100;
    double sum = 0;
    int counted = 0;
    for (double power : powers) {
        if (power >= gate) {
            sum += power;
            ++counted;
        }
    }
    return 10 * std::log10(std::max(sum / counted, 1e-20));
}

double largestEdgeStep(const std::vector<double>& samples, int sampleRate, double ms) {
    // Capping the edge at the sound's length keeps fromEnd at 1 or more, so the index below it
    // stays valid. At 44100 Hz, 1 ms is 44 samples, or 43 steps at either end.
    const size_t edge = std::min(samples.size(), static_cast<size_t>(sampleRate * ms / 1000));
    double largest = 0;
    for (size_t i = 1; i < edge; ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        const size_t fromEnd = samples.size() - i;
        largest = std::max(largest, std::abs(samples[fromEnd] - samples[fromEnd - 1]));
    }
    return largest;
}

int partialCount(const std::vector<double>& samples, int sampleRate) {
    const std::vector<double> spectrum = spectrumDb(samples);
    const double binHertz = sampleRate / (2.0 * static_cast<double>(spectrum.size()));
    // 30 Hz in bins: at 44100 Hz a bin is about 0.67 Hz wide, giving 44. The loop stays this far
    // from both ends so that the ranges around i remain inside the spectrum.
    const auto reach = static_cast<size_t>(30 / binHertz);
    const double strongest = *std::max_element(spectrum.begin(), spectrum.end());
    int partials = 0;
    for (size_t i = reach; i + reach < spectrum.size(); ++i) {
        if (spectrum[i] < strongest - 40) continue;
        const auto from = spectrum.begin() + static_cast<long>(i - reach);
        const auto to = spectrum.begin() + static_cast<long>(i + reach + 1);
        if (*std::max_element(from, to) > spectrum[i]) continue;
        const double lowBelow = *std::min_element(from, spectrum.begin() + static_cast<long>(i));
        const double lowAbove = *std::min_element(spectrum.begin() + static_cast<long>(i), to);
        // Taking the higher of the two low points demands a 10 dB drop on both sides. A peak at -5
        // with lows of -20 and -12 stands out by 7 and is not counted.
        if (spectrum[i] - std::max(lowBelow, lowAbove) >= 10) ++partials;
    }
    return partials;
}

double dominantHertz(const std::vector<double>& samples, int sampleRate) {
    const std::vector<double> spectrum = spectrumDb(samples);
    const double binHertz = sampleRate / (2.0 * static_cast<double>(spectrum.size()));
    // Bin 0 is skipped because it holds the constant offset, not a pitch. The distance is still
    // taken from begin(), so the bin number stays right.
    const auto strongest = std::max_element(spectrum.begin() + 1, spectrum.end());
    return binHertz * static_cast<double>(strongest - spectrum.begin());
}

double spectralCentroidHertz(const std::vector<double>& samples, int sampleRate) {
    const std::vector<double> spectrum = spectrumDb(samples);
    const double binHertz = sampleRate / (2.0 * static_cast<double>(spectrum.size()));
    double weighted = 0;
    double total = 0;
    for (size_t i = 1; i < spectrum.size(); ++i) {
        // Back from dB to power, so that strong bins dominate. Power 3 at 100 Hz and 1 at 300 Hz
        // would give 150 Hz.
        const double power = std::pow(10, spectrum[i] / 10);
        weighted += power * binHertz * static_cast<double>(i);
        total += power;
    }
    return total > 0 ? weighted / total : 0;
}

}  // namespace kuvaro
