#pragma once

#include <string>
#include <vector>

namespace kuvaro {

// Writes samples in -1..1 as a mono 16-bit PCM WAV file. Whether it worked.
bool writeWave(const std::string& path, const std::vector<double>& samples, int sampleRate);

}  // namespace kuvaro
