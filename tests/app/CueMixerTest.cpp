// The game's mixer: one voice per cue, so a cue started again starts over
// instead of piling up, different cues overlap, and the volume scales them all.
#include <gtest/gtest.h>

#include <vector>

#include "app/sound/CueMixer.h"

namespace kuvaro {
namespace {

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

class CueMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer.setVolume(100);
        mixer.setSound(Cue::ShiftMade, steady(100, 1000));
        mixer.setSound(Cue::Turn, steady(300, 2000));
    }
    CueMixer mixer;
};

TEST_F(CueMixerTest, PlaysACueOnceThroughThenFallsSilent) {
    mixer.start(Cue::ShiftMade);
    const std::vector<int16_t> heard = mixOut(mixer);
    EXPECT_EQ(heard, steady(100, 1000));
    std::vector<int16_t> after(10, 7);
    EXPECT_EQ(mixer.mix(after.data(), after.size()), 0u);
    EXPECT_EQ(after, steady(10, 0));
}

// A burst of a thousand presses leaves one sound's length to play, not a
// thousand of them, and never louder than one.
TEST_F(CueMixerTest, ACueStartedAgainStartsOverInsteadOfQueueing) {
    std::vector<int16_t> block(40);
    mixer.start(Cue::ShiftMade);
    for (int press = 0; press < 1000; ++press) {
        mixer.mix(block.data(), 1);
        mixer.start(Cue::ShiftMade);
    }
    EXPECT_EQ(mixOut(mixer), steady(100, 1000));
}

TEST_F(CueMixerTest, DifferentCuesOverlapAndAdd) {
    mixer.start(Cue::Turn);
    std::vector<int16_t> block(50);
    mixer.mix(block.data(), block.size());
    mixer.start(Cue::ShiftMade);
    const std::vector<int16_t> heard = mixOut(mixer);
    ASSERT_EQ(heard.size(), 250u);
    EXPECT_EQ(heard[0], 3000);
    EXPECT_EQ(heard[99], 3000);
    EXPECT_EQ(heard[100], 2000);
}

TEST_F(CueMixerTest, LoudSoundsTogetherClipInsteadOfWrappingAround) {
    mixer.setSound(Cue::Landing, steady(10, 30000));
    mixer.setSound(Cue::GameOver, steady(10, 30000));
    mixer.start(Cue::Landing);
    mixer.start(Cue::GameOver);
    EXPECT_EQ(mixOut(mixer), steady(10, 32767));
}

TEST_F(CueMixerTest, TheVolumeScalesEveryCueAndZeroSilencesOneUnderWay) {
    mixer.setVolume(50);
    mixer.start(Cue::Turn);
    std::vector<int16_t> block(10);
    mixer.mix(block.data(), block.size());
    EXPECT_EQ(block, steady(10, 500));  // a quarter of the amplitude: half as loud
    mixer.setVolume(0);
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
