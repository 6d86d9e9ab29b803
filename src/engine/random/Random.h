#pragma once
// Random numbers: the game's seedable source and a separate cosmetic one.
//
// Supports:
//  - RandomSource: a small, fast generator (xoshiro256**) whose sequence depends only on its seed, on
//    every platform; uniform ints in [min, max), floats in [min, max], doubles in [0, 1), shuffling;
//  - Random::Game(): everything that changes the game's course (choices among equal candidates,
//    weighted picks); seeded by --seed so a seed reproduces a run;
//  - Random::Cosmetic(): looks only (walk-cycle phase, particles), so looks never move the game's course.
// Does not support: cryptographic use, threads.

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint64_t NextUInt64();
    // Uniform in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    double Value(); // [0, 1)

    // Fisher-Yates, in place.
    template <class T> void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Below(i));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t Below(std::uint64_t bound); // uniform in [0, bound), bound > 0
    std::uint64_t _s[4];
};

class Random {
public:
    static RandomSource& Game();
    static RandomSource& Cosmetic();
    // Seeds the game source (and the cosmetic one from it, so a seeded run looks the same too).
    static void SeedAll(std::uint64_t seed);
};

} // namespace Engine
