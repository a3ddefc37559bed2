#pragma once

#include <cstdint>
#include <random>

namespace kuvaro {

// Milliseconds since local midnight: ((h * 60 + m) * 60 + s) * 1000 + ms.
int32_t timeOfDayMilliseconds(int32_t hours, int32_t minutes, int32_t seconds,
                              int32_t milliseconds);
// The same, read from the system clock now.
int32_t timeOfDayMilliseconds();

// The game's one source of random numbers, seeded once.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed) : engine_(seed) {}
    // Seeded from the time of day, as the program does at start-up.
    RandomGenerator();

    // Uniform 0..n-1. A range that holds no number (n <= 0) gives 0, as the
    // platform this game grew up on did, instead of undefined behaviour.
    int32_t Random(int32_t n);

private:
    std::mt19937 engine_;
};

}  // namespace kuvaro
