/*
 * Renders notes by additive synthesis and sets the level of the result. renderNotes sizes a silent
 * buffer to the latest note end, then addNote mixes each note into it, so overlapping notes sum
 * and may pass 1. levelSound runs on the finished buffer, using gatedLoudness and the peak to
 * choose one gain for the whole sound.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kuvaro {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// The last stretch of every note fades to zero along half a cosine.
constexpr double ReleaseMs = 12;

size_t samplesIn(double ms) {
    return static_cast<size_t>(std::lround(ms * SampleRate / 1000));
}

// Rises from 0 along half a cosine, decays exponentially, and fades to exactly
// 0 at the note's last sample.
double envelope(const Note& note, double ms) {
    // The decay starts only once the attack is over; until then the exponent is 0 and this factor
    // is 1.
    double gain = std::exp(-std::max(0.0, ms - note.attackMs) / note.decayMs);
    if (ms < note.attackMs) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * ms / note.attackMs);
    const double left = note.lengthMs - ms;
    if (left < ReleaseMs) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / ReleaseMs);
    return gain;
}

void addNote(const Note& note, std::vector<double>& out) {
    const size_t first = samplesIn(note.startMs);
    const size_t count = samplesIn(note.lengthMs) + 1;
    // An exponential glide: the phase is the integral of the rising frequency.
    const double rate = std::log(note.glide) / (note.lengthMs / 1000);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double seconds = static_cast<double>(i) / SampleRate;
        const double hertz = note.hertz * std::exp(rate * seconds);
        double value = 0;
        for (size_t h = 0; h < note.harmonics.size(); ++h) {
            // Skips harmonics from about 20045 Hz up, which keeps them below half the sample rate,
            // where they would fold back as false tones. At 5000 Hz the fourth still sounds and
            // the fifth does not.
            if (hertz * static_cast<double>(h + 1) < SampleRate / 2.2)
                value += note.harmonics[h] * std::sin(static_cast<double>(h + 1) * phase);
        }
        out[first + i] += note.level * envelope(note, seconds * 1000) * value;
        // Wrapping at whole turns keeps every harmonic continuous, because each multiplies the
        // phase by a whole number.
        phase = std::fmod(phase + TwoPi * hertz / SampleRate, TwoPi * 64);
    }
}

}  // namespace

std::vector<double> renderNotes(const std::vector<Note>& notes) {
    double endMs = 0;
    for (const Note& note : notes)
        endMs = std::max(endMs, note.startMs + note.lengthMs);
    // The extra sample holds the end point of the last note; with no notes the result is one
    // silent sample.
    std::vector<double> out(samplesIn(endMs) + 1, 0.0);
    for (const Note& note : notes)
        addNote(note, out);
    return out;
}

double gatedLoudness(const std::vector<double>& samples) {
    const size_t block = samplesIn(10);
    std::vector<double> powers;
    // A last stretch shorter than 10 ms (441 samples) is not measured.
    for (size_t start = 0; start + block <= samples.size(); start += block) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i)
            sum += samples[i] * samples[i];
        powers.push_back(sum / static_cast<double>(block));
    }
    if (powers.empty()) return -200;
    const double gate = *std::max_element(powers.begin(), powers.end()) / 100;  // -20 dB
    double sum = 0;
    int counted = 0;
    for (double power : powers) {
        if (power < gate) continue;
        sum += power;
        ++counted;
    }
    // The loudest block always passes the gate, so counted is at least 1. The floor keeps silence
    // at -200 instead of minus infinity.
    return 10 * std::log10(std::max(sum / counted, 1e-20));
}

void levelSound(std::vector<double>& samples, double loudnessDb, double ceilingDb) {
    double peak = 0;
    for (double sample : samples)
        peak = std::max(peak, std::abs(sample));
    // Silence has no peak to divide by and stays as it is.
    if (peak == 0) return;
    const double toLoudness = std::pow(10, (loudnessDb - gatedLoudness(samples)) / 20);
    const double toCeiling = std::pow(10, ceilingDb / 20) / peak;
    // Measured at -26 dB with a peak of 0.8, a target of -20 asks for a gain of about 2.0, but a
    // ceiling of -1 dB allows only 1.11, so 1.11 is used.
    const double gain = std::min(toLoudness, toCeiling);
    for (double& sample : samples)
        sample *= gain;
}

}  // namespace kuvaro
