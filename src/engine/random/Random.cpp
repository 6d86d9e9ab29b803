// Random sources. See Random.h.

#include "engine/random/Random.h"

#include <random>

namespace Engine {

namespace {
// Advances x in place, so repeated calls on the same variable give a sequence of different words.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
// k must be 1 to 63, because a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
} // namespace

// The generator must not start with four zero words. SplitMix maps different counters to different
// outputs, so at most one word can be zero, even for seed 0.
void RandomSource::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& s : _s) {
        s = SplitMix(x);
    }
}

std::uint64_t RandomSource::NextUInt64() {
    // The result comes from the state before the steps below change it; their order fixes the
    // sequence for a seed.
    const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

std::uint64_t RandomSource::Below(std::uint64_t bound) {
    // Lemire's multiply-and-reject: unbiased, one multiplication in the common case.
    unsigned __int128 m = static_cast<unsigned __int128>(NextUInt64()) * bound;
    auto low = static_cast<std::uint64_t>(m);
    if (low < bound) {
        // Unsigned -bound wraps, so this is 2^64 mod bound. For bound 10 it is 6, and draws whose
        // low half is 0 to 5 are repeated.
        const std::uint64_t threshold = -bound % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(NextUInt64()) * bound;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first because the span may not fit an int: -2000000000 to 2000000000 spans
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    // The top 24 bits are divided by the largest 24-bit value, so both ends can come up.
    const double u =
        static_cast<double>(NextUInt64() >> 40) / static_cast<double>((1ULL << 24) - 1); // [0, 1]
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * u);
}

double RandomSource::Value() {
    // The largest 53-bit value gives 1 - 2^-53, so the result stays below 1.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

RandomSource& Random::Game() {
    static RandomSource source(FreshSeed());
    return source;
}

RandomSource& Random::Cosmetic() {
    static RandomSource source(FreshSeed());
    return source;
}

void Random::SeedAll(std::uint64_t seed) {
    Game().Seed(seed);
    // The XOR gives the cosmetic source a different seed, so the two do not run through the same
    // sequence.
    Cosmetic().Seed(seed ^ 0xC0FFEE1234567ULL);
}

} // namespace Engine
