// The program reads its sounds from WAV files it carries; one it cannot read
// leaves its cue silent instead of playing noise.
#include <gtest/gtest.h>

#include <QtEndian>

#include "app/sound/CueSoundBank.h"
#include "app/sound/SoundModule.h"
#include "app/sound/WaveSamples.h"

namespace kuvaro {
namespace {

// Puts the lowest byte first by shifting 8 more bits down at each step: 44100 (0xAC44) in 4 bytes
// becomes 44 AC 00 00.
QByteArray littleEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

struct WaveShape {
    int channels = 1;
    int rate = 44100;
    int bits = 16;
    qsizetype claimedDataBytes = -1;  // the real size unless set
};

// The shape changes only what the header declares; the sample bytes are 16-bit whatever it says.
QByteArray waveFile(const std::vector<int16_t>& samples, WaveShape shape = {}) {
    QByteArray data;
    // The cast keeps the bit pattern of negative samples, so -1 is written as FF FF.
    for (int16_t sample : samples)
        data += littleEndian(static_cast<quint16>(sample), 2);
    // A claim of zero or more replaces the real size. Four samples take 8 bytes, so a claim of
    // 4000 runs far past the end of the file.
    const qsizetype claimed = shape.claimedDataBytes >= 0 ? shape.claimedDataBytes : data.size();
    QByteArray format = littleEndian(1, 2) + littleEndian(shape.channels, 2) +
                        littleEndian(shape.rate, 4) + littleEndian(shape.rate * 2, 4) +
                        littleEndian(2, 2) + littleEndian(shape.bits, 2);
    // The LIST chunk stands between the format and the data, so a reader has to step over it by
    // its length to find the samples.
    QByteArray body = "WAVEfmt " + littleEndian(16, 4) + format + "LIST" + littleEndian(4, 4) +
                      "INFO" + "data" + littleEndian(static_cast<quint32>(claimed), 4) + data;
    // The RIFF length leaves out its own 8 bytes of tag and size: five samples make a body of 58
    // bytes in a file of 66.
    return "RIFF" + littleEndian(static_cast<quint32>(body.size()), 4) + body;
}

TEST(WaveSamplesTest, ReadsTheSamplesPastChunksItDoesNotKnow) {
    const std::vector<int16_t> samples{0, 1, -1, 32767, -32768};
    EXPECT_EQ(ReadWaveSamples(waveFile(samples), 44100), samples);
}

TEST(WaveSamplesTest, RefusesWhatIsNotTheGameSoundsFormat) {
    const std::vector<int16_t> samples{5, 6, 7, 8};
    const QByteArray good = waveFile(samples);
    struct Case {
        const char* what;
        QByteArray file;
    };
    // The header-only file ends after 20 bytes, just past the length of the fmt chunk and before
    // its content.
    const Case cases[] = {
        {"stereo", waveFile(samples, {.channels = 2})},
        {"another rate", waveFile(samples, {.rate = 22050})},
        {"8 bits", waveFile(samples, {.bits = 8})},
        {"data cut short", waveFile(samples, {.claimedDataBytes = 4000})},
        {"not RIFF", QByteArray("RIFX") + good.mid(4)},
        {"empty", QByteArray()},
        {"header only", good.left(20)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(ReadWaveSamples(c.file, 44100).empty()) << c.what;
}

// Every cue has its sound among the sound module's resources, which are
// there once the module is loaded.
TEST(WaveSamplesTest, TheSoundModuleCarriesASoundForEveryCue) {
    std::string whyNot;
    ASSERT_TRUE(LoadSoundModule({KUVARO_RUNTIME_DIR "/" KUVARO_SOUND_MODULE_NAME}, whyNot))
        << whyNot;
    CueMixer mixer;
    EXPECT_TRUE(LoadCueSounds(mixer));
    // Checking cue by cue names the resource of each silent one, which the single result of the
    // load cannot do.
    for (size_t i = 0; i < CueCount; ++i)
        EXPECT_TRUE(mixer.hasSound(static_cast<Cue>(i)))
            << CueSoundResource(static_cast<Cue>(i)).toStdString();
}

}  // namespace
}  // namespace kuvaro
