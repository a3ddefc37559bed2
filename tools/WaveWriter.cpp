/*
 * Builds the whole WAV file in memory, header first and then the samples, and writes it in one go.
 */
#include "WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace kuvaro {

namespace {

void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    // Lowest byte first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string waveBytes(const std::vector<double>& samples, int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's heading, then the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);  // the size of the format chunk
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // mono
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * 2, 4);  // bytes a second
    putLittleEndian(out, 2, 2);               // bytes a frame
    putLittleEndian(out, 16, 2);              // bits a sample
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (double sample : samples) {
        // Clamping first keeps the value within 16 bits; -1 gives -32767, so both signs scale
        // alike.
        const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767);
        putLittleEndian(out, static_cast<uint16_t>(static_cast<int16_t>(value)), 2);
    }
    return out;
}

}  // namespace

bool writeWave(const std::string& path, const std::vector<double>& samples, int sampleRate) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = waveBytes(samples, sampleRate);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error also shows in the result, as does a failed
    // open.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace kuvaro
