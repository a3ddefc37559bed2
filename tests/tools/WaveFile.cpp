/*
 * Reads a RIFF file whole into memory and walks its chunks in file order, passing "fmt " chunks to
 * readFormat and "data" chunks to readSamples. Both fill the same WaveFile, and samples are taken
 * only if the format came first. If none are, readable stays false.
 */
#include "WaveFile.h"

#include <QFile>
#include <QtEndian>

namespace kuvaro {

namespace {

int16_t sampleAt(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

void readFormat(const QByteArray& chunk, WaveFile& wave) {
    if (chunk.size() < 16) return;
    wave.formatTag = qFromLittleEndian<quint16>(chunk.constData());
    wave.channels = qFromLittleEndian<quint16>(chunk.constData() + 2);
    wave.sampleRate = qFromLittleEndian<qint32>(chunk.constData() + 4);
    wave.bitsPerSample = qFromLittleEndian<quint16>(chunk.constData() + 14);
}

void readSamples(const QByteArray& chunk, WaveFile& wave) {
    if (wave.formatTag != 1 || wave.bitsPerSample != 16 || wave.channels < 1) return;
    const qsizetype frameBytes = 2 * wave.channels;
    // Steps by whole frames and reads only the start of each: in stereo the offsets are 0, 4, 8. A
    // frame cut off at the end is dropped.
    for (qsizetype at = 0; at + frameBytes <= chunk.size(); at += frameBytes)
        wave.samples.push_back(sampleAt(chunk, at) / 32768.0);
    wave.readable = wave.sampleRate > 0 && !wave.samples.empty();
}

}  // namespace

WaveFile readWaveFile(const QString& path) {
    WaveFile wave;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return wave;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return wave;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const QByteArray chunk = bytes.mid(at + 8, size);
        if (id == "fmt ") readFormat(chunk, wave);
        if (id == "data") readSamples(chunk, wave);
        // An odd-sized chunk is followed by one padding byte: size 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return wave;
}

}  // namespace kuvaro
