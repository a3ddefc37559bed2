/*
 * Walks the chunks of a WAV file held in memory, from byte 12 on, until it meets the data chunk,
 * whose bytes become the samples. The format chunk has to come before it and match the rate asked
 * for. A failed check ends the walk with an empty result.
 */
#include "WaveSamples.h"

#include <QtEndian>

namespace kuvaro {

namespace {

bool IsOurFormat(const QByteArray& chunk, int sampleRate) {
    if (chunk.size() < 16) return false;
    const char* fields = chunk.constData();
    return qFromLittleEndian<quint16>(fields) == 1         // PCM
           && qFromLittleEndian<quint16>(fields + 2) == 1  // mono
           && qFromLittleEndian<qint32>(fields + 4) == sampleRate &&
           qFromLittleEndian<quint16>(fields + 14) == 16;  // bits a sample
}

std::vector<int16_t> Samples(const QByteArray& chunk) {
    // An odd last byte is dropped: 5 bytes give 2 samples.
    std::vector<int16_t> samples(static_cast<size_t>(chunk.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(chunk.constData() + 2 * i);
    return samples;
}

}  // namespace

std::vector<int16_t> ReadWaveSamples(const QByteArray& file, int sampleRate) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return {};
    bool formatSeen = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        if (size > file.size() - at - 8) return {};
        const QByteArray chunk = file.mid(at + 8, size);
        if (id == "fmt ") {
            if (!IsOurFormat(chunk, sampleRate)) return {};
            formatSeen = true;
        }
        if (id == "data") return formatSeen ? Samples(chunk) : std::vector<int16_t>{};
        // Chunks start at even offsets: one of 5 bytes at 12 is followed by the next at 12 + 8 + 5
        // + 1 = 26.
        at += 8 + size + (size & 1);
    }
    return {};
}

}  // namespace kuvaro
