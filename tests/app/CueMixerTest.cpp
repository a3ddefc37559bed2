// The game's mixer: a cue started again starts over instead of piling up,
// different cues overlap, the volume scales them all, and no start, restart
// or change of volume leaves a step in the sound: each fades over a few
// milliseconds.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/sound/CueMixer.h"
#include "app/sound/PeakLimiter.h"
#include "app/sound/WaveSamples.h"

namespace kuvaro {
namespace {

constexpr size_t Fade = CueMixer::FadeFrames;

std::vector<int16_t> steady(size_t frames, int16_t value) {
    return std::vector<int16_t>(frames, value);
}

// Mixes until the mixer falls silent, at most `limit` frames, and returns what
// was heard.
std::vector<int16_t> mixOut(CueMixer& mixer, size_t limit = 100000) {
    std::vector<int16_t> heard;
    while (mixer.sounding() && heard.size() < limit) {
        std::vector<int16_t> block(64);
        const size_t sounding = mixer.mix(block.data(), block.size());
        heard.insert(heard.end(), block.begin(), block.begin() + static_cast<long>(sounding));
    }
    return heard;
}

std::vector<int16_t> mixFrames(CueMixer& mixer, size_t frames) {
    std::vector<int16_t> block(frames);
    mixer.mix(block.data(), block.size());
    return block;
}

// The largest step between neighbouring samples, silence before the first.
int largestStep(const std::vector<int16_t>& samples) {
    int largest = 0;
    int previous = 0;
    for (int16_t sample : samples) {
        largest = std::max(largest, std::abs(sample - previous));
        previous = sample;
    }
    return largest;
}

class CueMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer.setVolume(100);
        mixer.setSound(Cue::ShiftMade, steady(1000, 10000));
        mixer.setSound(Cue::Turn, steady(3000, 2000));
    }
    CueMixer mixer;
};

TEST_F(CueMixerTest, PlaysACueOnceThroughFadingInThenFallsSilent) {
    mixer.start(Cue::ShiftMade);
    const std::vector<int16_t> heard = mixOut(mixer);
    ASSERT_EQ(heard.size(), 1000u);
    EXPECT_LT(heard.front(), 10);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.begin() + Fade));
    EXPECT_EQ(std::vector<int16_t>(heard.begin() + Fade, heard.end()), steady(1000 - Fade, 10000));
    std::vector<int16_t> after(10, 7);
    EXPECT_EQ(mixer.mix(after.data(), after.size()), 0u);
    EXPECT_EQ(after, steady(10, 0));
}

// A sound that starts at full scale and stops at its end, as a sound cut
// short would: the mixer's fades keep every step between neighbouring
// samples to about 1/90 of full scale (half a cosine over 4 ms).
std::vector<int16_t> loudBlock() {
    std::vector<int16_t> samples = steady(5000, 32000);
    for (size_t i = 0; i < 400; ++i)
        samples[samples.size() - 1 - i] = static_cast<int16_t>(80 * i);
    return samples;
}

struct SmoothCase {
    const char* what;
    // Acts on the mixer under way; gives what it mixed meanwhile.
    std::vector<int16_t> (*act)(CueMixer&);
};

class MixerStepTest : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(MixerStepTest, LeavesNoStepInTheSound) {
    CueMixer mixer;
    mixer.setVolume(100);
    mixer.setSound(Cue::Landing, loudBlock());
    std::vector<int16_t> heard = mixFrames(mixer, 10);  // silence first
    mixer.start(Cue::Landing);
    const std::vector<int16_t> before = mixFrames(mixer, 1000);
    heard.insert(heard.end(), before.begin(), before.end());
    const std::vector<int16_t> during = GetParam().act(mixer);
    heard.insert(heard.end(), during.begin(), during.end());
    const std::vector<int16_t> after = mixOut(mixer);
    heard.insert(heard.end(), after.begin(), after.end());
    EXPECT_LE(largestStep(heard), 32768 * 2 / static_cast<int>(Fade));
}

INSTANTIATE_TEST_SUITE_P(
    Mixer, MixerStepTest,
    ::testing::Values(SmoothCase{"start", [](CueMixer&) { return std::vector<int16_t>{}; }},
                      SmoothCase{"restart",
                                 [](CueMixer& m) {
                                     m.start(Cue::Landing);
                                     return std::vector<int16_t>{};
                                 }},
                      SmoothCase{"off",
                                 [](CueMixer& m) {
                                     m.setVolume(0);
                                     return std::vector<int16_t>{};
                                 }},
                      SmoothCase{"lowered",
                                 [](CueMixer& m) {
                                     m.setVolume(10);
                                     return std::vector<int16_t>{};
                                 }},
                      SmoothCase{"raised",
                                 [](CueMixer& m) {
                                     m.setVolume(10);
                                     const std::vector<int16_t> low = mixFrames(m, 500);
                                     m.setVolume(100);
                                     return low;
                                 }}),
    [](const ::testing::TestParamInfo<SmoothCase>& info) { return info.param.what; });

// A burst of a thousand presses leaves one sound's length to play, not a
// thousand of them, and never louder than one.
TEST_F(CueMixerTest, ACueStartedAgainStartsOverInsteadOfQueueing) {
    mixer.start(Cue::ShiftMade);
    for (int press = 0; press < 1000; ++press) {
        for (int16_t sample : mixFrames(mixer, 3))
            ASSERT_LE(sample, 10000);
        mixer.start(Cue::ShiftMade);
    }
    const std::vector<int16_t> heard = mixOut(mixer);
    EXPECT_EQ(heard.size(), 1000u);
    EXPECT_LE(*std::max_element(heard.begin(), heard.end()), 10000);
}

TEST_F(CueMixerTest, AnEarlierSoundOfTheCueFadesOutBeneathTheNewOne) {
    mixer.start(Cue::ShiftMade);
    mixFrames(mixer, 500);
    mixer.start(Cue::ShiftMade);
    const std::vector<int16_t> heard = mixFrames(mixer, Fade);
    // The old sound goes down as the new one comes up, and they sum to about one.
    for (int16_t sample : heard) {
        EXPECT_GT(sample, 10000 / 2 - 100);
        EXPECT_LE(sample, 10000);
    }
    EXPECT_EQ(mixOut(mixer).size(), 1000u - Fade);
}

TEST_F(CueMixerTest, DifferentCuesOverlapAndAdd) {
    mixer.start(Cue::Turn);
    mixFrames(mixer, 500);
    mixer.start(Cue::ShiftMade);
    const std::vector<int16_t> heard = mixOut(mixer);
    ASSERT_EQ(heard.size(), 2500u);
    EXPECT_EQ(heard[Fade], 12000);
    EXPECT_EQ(heard[999], 12000);
    EXPECT_EQ(heard[1000], 2000);
}

// Two loud sounds together would pass full scale: they are turned down
// below it instead of clipping, or wrapping around to the other sign.
TEST_F(CueMixerTest, LoudSoundsTogetherStayBelowFullScale) {
    mixer.setSound(Cue::Landing, steady(1000, 30000));
    mixer.setSound(Cue::GameOver, steady(1000, 30000));
    mixer.start(Cue::Landing);
    mixer.start(Cue::GameOver);
    const std::vector<int16_t> heard = mixOut(mixer);
    ASSERT_EQ(heard.size(), 1000u);
    for (int16_t sample : heard)
        ASSERT_LE(sample, PeakLimiter::Ceiling);
    EXPECT_GT(*std::min_element(heard.begin() + Fade, heard.end()), PeakLimiter::Threshold);
}

// The game's own sounds, as tools/ makes them.
std::vector<int16_t> madeSound(Cue cue) {
    QFile file(QStringLiteral(KUVARO_SOUND_DIR "/") + QLatin1String(CueSoundName(cue)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReadWaveSamples(file.readAll(), CueSampleRate);
}

class MadeSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer.setVolume(100);
        for (size_t i = 0; i < CueCount; ++i) {
            const auto cue = static_cast<Cue>(i);
            made[i] = madeSound(cue);
            ASSERT_FALSE(made[i].empty()) << CueSoundName(cue);
            mixer.setSound(cue, made[i]);
        }
    }
    CueMixer mixer;
    std::array<std::vector<int16_t>, CueCount> made;
};

// Alone, at full volume, each cue comes out exactly as it was made once it
// has faded in: the limiter leaves it be, and its loudness stays its own.
TEST_F(MadeSoundsTest, EachCueAloneIsHeardAsMade) {
    for (size_t i = 0; i < CueCount; ++i) {
        mixer.start(static_cast<Cue>(i));
        const std::vector<int16_t> heard = mixOut(mixer);
        EXPECT_EQ(std::vector<int16_t>(heard.begin() + Fade, heard.end()),
                  std::vector<int16_t>(made[i].begin() + Fade, made[i].end()))
            << CueSoundName(static_cast<Cue>(i));
    }
}

// Every cue at full volume, started at once or spread over the first 50 ms
// so that their peaks meet anywhere: the mix peaks at -1 dBFS at most, where
// the sounds simply added would pass full scale.
TEST_F(MadeSoundsTest, EveryCueAtOnceStaysAtOrBelowMinus1Dbfs) {
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> offset(0, CueSampleRate / 20);
    int loudestHeard = 0;
    int loudestAdded = 0;
    for (int spread = 0; spread < 40; ++spread) {
        std::array<size_t, CueCount> starts{};
        if (spread > 0) {
            for (size_t& start : starts)
                start = offset(random);
        }
        std::vector<int> added;
        std::vector<int16_t> heard;
        for (size_t frame = 0; mixer.sounding() || frame <= CueSampleRate / 20; ++frame) {
            for (size_t i = 0; i < CueCount; ++i) {
                if (starts[i] == frame) mixer.start(static_cast<Cue>(i));
                if (frame >= starts[i] && frame - starts[i] < made[i].size()) {
                    if (added.size() <= frame) added.resize(frame + 1);
                    added[frame] += made[i][frame - starts[i]];
                }
            }
            int16_t sample = 0;
            mixer.mix(&sample, 1);
            heard.push_back(sample);
        }
        const auto louder = [](int a, int b) { return std::abs(a) < std::abs(b); };
        const int peak = *std::max_element(heard.begin(), heard.end(), louder);
        EXPECT_LE(std::abs(peak), PeakLimiter::Ceiling) << "spread " << spread;
        loudestHeard = std::max(loudestHeard, std::abs(peak));
        loudestAdded =
            std::max(loudestAdded, std::abs(*std::max_element(added.begin(), added.end(), louder)));
        if (spread == 0) {
            EXPECT_GT(std::abs(*std::max_element(added.begin(), added.end(), louder)), 32767)
                << "the sounds would not clip together";
        }
    }
    std::printf("every cue at once at volume 100: peak %.2f dBFS (the sounds added: %.2f dBFS)\n",
                20 * std::log10(loudestHeard / 32768.0), 20 * std::log10(loudestAdded / 32768.0));
}

TEST_F(CueMixerTest, TheVolumeScalesTheAmplitudeAndZeroSilencesOneUnderWay) {
    mixer.setVolume(60);
    mixer.start(Cue::Turn);
    mixFrames(mixer, Fade);
    EXPECT_EQ(mixFrames(mixer, 10), steady(10, 1200));
    mixer.setVolume(0);
    EXPECT_TRUE(mixer.sounding()) << "a sound under way fades out";
    mixFrames(mixer, Fade + 1);
    EXPECT_FALSE(mixer.sounding());
    mixer.start(Cue::Turn);
    EXPECT_FALSE(mixer.sounding());
}

TEST_F(CueMixerTest, ACueWithoutASoundStaysSilent) {
    mixer.setSound(Cue::Landing, {});
    mixer.start(Cue::Landing);
    EXPECT_FALSE(mixer.sounding());
    EXPECT_FALSE(mixer.hasSound(Cue::Landing));
}

}  // namespace
}  // namespace kuvaro
