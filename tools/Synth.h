#pragma once

#include <vector>

namespace kuvaro {

// The game's sounds are built from notes: a few harmonics of one pitch,
// gliding if asked, under an envelope that rises from silence and falls back to
// it, so that no sound starts or ends with a click.
struct Note {
    double startMs = 0;
    double lengthMs = 100;
    double hertz = 440;
    // The pitch at the note's end against its start: 2 glides up an octave.
    double glide = 1;
    // Amplitudes of the fundamental and the harmonics above it.
    std::vector<double> harmonics{1.0};
    double attackMs = 5;
    // Time for the note to fall by 1/e after its attack.
    double decayMs = 80;
    double level = 1;
};

constexpr int SampleRate = 44100;

// Sums the notes into one buffer long enough for the last of them to end.
std::vector<double> renderNotes(const std::vector<Note>& notes);

// Scales the sound so that its loudness (GatedLoudness) is the target, unless
// its peak would then pass the ceiling, in which case the peak sits at the
// ceiling. Both are in dB of full scale.
void levelSound(std::vector<double>& samples, double loudnessDb, double ceilingDb);

// The RMS level in dBFS of the 10 ms blocks that sound: those within 20 dB of
// the loudest block, so that a decaying tail does not dilute the figure.
double gatedLoudness(const std::vector<double>& samples);

}  // namespace kuvaro
