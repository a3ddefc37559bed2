#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace kuvaro {

// The samples of a mono 16-bit PCM WAV file at the given rate, as the game's
// sounds are made; anything else gives none.
std::vector<int16_t> ReadWaveSamples(const QByteArray& file, int sampleRate);

}  // namespace kuvaro
