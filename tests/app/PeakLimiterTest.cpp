// The limiter at the end of the mix: quiet sound passes exactly as it is;
// loud sound, however loud, stays below -1 dBFS, gains no steeper step than
// it had (no click where the limiting starts or ends), and once it is over
// the gain comes back to unity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/sound/PeakLimiter.h"

namespace kuvaro {
namespace {

constexpr int Rate = 44100;

std::vector<float> sine(double hertz, double amplitude, size_t frames) {
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / Rate));
    return samples;
}

std::vector<float> limited(PeakLimiter& limiter, const std::vector<float>& samples) {
    std::vector<float> out;
    for (float sample : samples)
        out.push_back(limiter.process(sample));
    return out;
}

float largestStep(const std::vector<float>& samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

float largestMagnitude(const std::vector<float>& samples) {
    float largest = 0;
    for (float sample : samples)
        largest = std::max(largest, std::abs(sample));
    return largest;
}

TEST(PeakLimiterTest, QuietSoundPassesExactly) {
    PeakLimiter limiter(Rate);
    const std::vector<float> quiet = sine(440, PeakLimiter::Threshold, Rate / 10);
    EXPECT_EQ(limited(limiter, quiet), quiet);
}

// A loud stretch between quiet ones, as where cues overlap.
struct LoudCase {
    const char* what;
    std::vector<float> loud;
};

void PrintTo(const LoudCase& c, std::ostream* out) {
    *out << c.what;
}

std::vector<float> sum(std::vector<float> a, const std::vector<float>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
    return a;
}

class LoudPassageTest : public ::testing::TestWithParam<LoudCase> {};

TEST_P(LoudPassageTest, StaysBelowTheCeilingWithoutAStepAndRecovers) {
    const std::vector<float> quiet = sine(300, 10000, Rate / 20);
    std::vector<float> input = quiet;
    input.insert(input.end(), GetParam().loud.begin(), GetParam().loud.end());
    input.insert(input.end(), quiet.begin(), quiet.end());
    PeakLimiter limiter(Rate);
    const std::vector<float> out = limited(limiter, input);

    EXPECT_LE(largestMagnitude(out), PeakLimiter::Ceiling);
    // The gain moves so slowly on the way back that it adds next to nothing
    // to a sample's step; on the way down it only flattens the sound.
    EXPECT_LE(largestStep(out), largestStep(input) + 20);
    // A second after the loud stretch, the sound passes as it is again.
    const std::vector<float> after = sine(300, 10000, Rate);
    const std::vector<float> recovered = limited(limiter, after);
    EXPECT_EQ(std::vector<float>(recovered.end() - 100, recovered.end()),
              std::vector<float>(after.end() - 100, after.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Loud, LoudPassageTest,
    ::testing::Values(LoudCase{"TwoTonesAtTheirPeaks",
                               sum(sine(300, 23000, Rate / 5), sine(600, 23000, Rate / 5))},
                      LoudCase{"ALowToneFarPastFullScale", sine(120, 8 * 32768, Rate / 5)},
                      LoudCase{"AHighToneJustPastTheThreshold", sine(3000, 24000, Rate / 5)},
                      LoudCase{"ASteadyLevelTwiceFullScale",
                               std::vector<float>(Rate / 10, 2 * 32768)}),
    [](const ::testing::TestParamInfo<LoudCase>& info) { return info.param.what; });

}  // namespace
}  // namespace kuvaro
