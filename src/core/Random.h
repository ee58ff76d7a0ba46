// The game's one source of chance. Seeded from the time of day in play, or from a
// fixed number so a mission replays exactly and every test is repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace qv {

class Random {
public:
    explicit Random(uint32_t seed = 1) : eng_(seed) {}
    void Seed(uint32_t seed) { eng_.seed(seed); }
    // Uniform in [0, 1).
    float Next() {
        float r = std::generate_canonical<float, 24>(eng_);
        return r >= 1.0f ? 0.99999994f : r;
    }
    // Int(Next() * n + 1): 1..n.
    int Draw(int n) { return static_cast<int>(Next() * static_cast<float>(n)) + 1; }

private:
    std::mt19937 eng_;
};

// Seconds since midnight of the local clock, the seed of a game not told otherwise.
uint32_t TimeOfDaySeed();

}  // namespace qv
