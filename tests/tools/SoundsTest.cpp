// Runs the sound program into a scratch folder and judges what it writes the way
// a player would hear it: short, clean at both ends, never clipping, all about
// equally loud and near -18 dBFS at the default volume, the ring sounds the
// richest, and the turn and the shift far apart.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "SoundMeasures.h"
#include "WaveFile.h"
#include "app/sound/CueSoundNames.h"
#include "game/PlayerChoices.h"

namespace kuvaro {
namespace {

const auto& SoundNames = CueSoundNames;

class SoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        const std::string command = std::string("\"") + KUVARO_SOUNDS_PROGRAM + "\" \"" +
                                    folder->path().toStdString() + "\"";
        exitCode = std::system(command.c_str());
        for (const char* name : SoundNames)
            waves[name] = readWaveFile(folder->filePath(name));
    }
    static void TearDownTestSuite() {
        delete folder;
        waves.clear();
    }
    static const WaveFile& wave(const std::string& name) { return waves.at(name); }
    static double loudness(const std::string& name) {
        return gatedLoudnessDb(wave(name).samples, wave(name).sampleRate);
    }
    static int partials(const std::string& name) {
        return partialCount(wave(name).samples, wave(name).sampleRate);
    }

    static QTemporaryDir* folder;
    static int exitCode;
    static std::map<std::string, WaveFile> waves;
};

QTemporaryDir* SoundsTest::folder = nullptr;
int SoundsTest::exitCode = -1;
std::map<std::string, WaveFile> SoundsTest::waves;

class EachSound : public SoundsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachSound, Is16BitPcmBetween50And400Ms) {
    ASSERT_EQ(exitCode, 0);
    const WaveFile& sound = wave(GetParam());
    ASSERT_TRUE(sound.readable);
    EXPECT_EQ(sound.formatTag, 1);
    EXPECT_EQ(sound.bitsPerSample, 16);
    EXPECT_GE(sound.milliseconds(), 50);
    EXPECT_LE(sound.milliseconds(), 400);
}

// A sound that starts or stops away from zero, or jumps in its first or last
// millisecond, is heard as a click.
TEST_P(EachSound, StartsAndEndsWithoutAClick) {
    const std::vector<double>& samples = wave(GetParam()).samples;
    ASSERT_FALSE(samples.empty());
    EXPECT_LT(std::abs(samples.front()), 0.01);
    EXPECT_LT(std::abs(samples.back()), 0.01);
    EXPECT_LT(largestEdgeStep(samples, wave(GetParam()).sampleRate, 1.0), 0.05);
}

TEST_P(EachSound, PeaksAtMostMinus3Dbfs) {
    EXPECT_LE(peakDb(wave(GetParam()).samples), -3.0);
}

TEST_P(EachSound, IsWithin3DbOfTheMeanLoudness) {
    double sum = 0;
    for (const char* name : SoundNames)
        sum += loudness(name);
    const double mean = sum / std::size(SoundNames);
    EXPECT_NEAR(loudness(GetParam()), mean, 3.0);
    // Loud enough to be heard over the game at a moderate volume.
    EXPECT_GT(loudness(GetParam()), -24.0);
}

// At the volume the game starts with, a cue sits near -18 dBFS, as loud as
// other desktop sounds, with its peaks still well below full scale.
TEST_P(EachSound, AtTheDefaultVolumeSitsNearMinus18DbfsPeakingBelowMinus3) {
    const double gainDb = 20 * std::log10(PlayerChoices::DefaultVolume / 100.0);
    EXPECT_NEAR(loudness(GetParam()) + gainDb, -18.0, 2.0);
    EXPECT_LT(peakDb(wave(GetParam()).samples) + gainDb, -3.0);
}

INSTANTIATE_TEST_SUITE_P(Cues, EachSound, ::testing::ValuesIn(SoundNames),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(SoundsTest, TheRingSoundsAreTheRichestAndTheFarRingTheFuller) {
    for (const char* name : SoundNames) {
        const std::string other = name;
        if (other.starts_with("ring-")) continue;
        EXPECT_GT(partials("ring-near.wav"), partials(other)) << other;
    }
    EXPECT_GT(partials("ring-far.wav"), partials("ring-near.wav"));
}

// The two sounds a player hears most, often one right after the other, are
// told apart at once: an octave at least between their pitches, and the turn
// much the brighter.
TEST_F(SoundsTest, TheTurnAndTheShiftDifferInPitchAndTimbre) {
    const WaveFile& shift = wave("shift-made.wav");
    const WaveFile& turn = wave("turn.wav");
    const double semitones = 12 * std::log2(dominantHertz(turn.samples, turn.sampleRate) /
                                            dominantHertz(shift.samples, shift.sampleRate));
    EXPECT_GE(std::abs(semitones), 12.0);
    EXPECT_GE(spectralCentroidHertz(turn.samples, turn.sampleRate),
              1.5 * spectralCentroidHertz(shift.samples, shift.sampleRate));
}

TEST_F(SoundsTest, EveryCueSoundsDifferent) {
    for (size_t first = 0; first < std::size(SoundNames); ++first) {
        for (size_t second = first + 1; second < std::size(SoundNames); ++second) {
            EXPECT_NE(wave(SoundNames[first]).samples, wave(SoundNames[second]).samples)
                << SoundNames[first] << " and " << SoundNames[second];
        }
    }
}

}  // namespace
}  // namespace kuvaro
