#pragma once

namespace kuvaro {

// Keeps the mix below full scale where cues overlap. Each cue alone peaks
// near -3.5 dBFS at full volume, so two that meet at their peaks would pass
// full scale and clip. Below the threshold (-3 dBFS, above any one cue's
// peak) a sample passes exactly as it is. Above it the gain drops at once,
// along a smooth knee that never reaches the ceiling (-1 dBFS), and comes
// back to unity over about a tenth of a second: the first peak of an
// overlap is rounded off, those after it are only turned down, and no step
// enters the sound.
class PeakLimiter {
public:
    // In the units of 16-bit samples, 32768 full scale.
    static constexpr float Threshold = 23198;  // -3 dBFS
    static constexpr float Ceiling = 29204;    // -1 dBFS

    explicit PeakLimiter(int sampleRate);

    // The next sample of the mix, limited.
    float process(float sample);

private:
    // The gain the sample needs to stay on the knee.
    static float neededGain(float magnitude);

    float gain_ = 1;
    float release_;
};

}  // namespace kuvaro
