#pragma once

#include <QString>
#include <vector>

namespace kuvaro {

// A WAV file as the tests read it: its format fields and, for 16-bit PCM, its
// first channel's samples in -1..1.
struct WaveFile {
    bool readable = false;
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<double> samples;

    double milliseconds() const { return 1000.0 * samples.size() / sampleRate; }
};

WaveFile readWaveFile(const QString& path);

}  // namespace kuvaro
