// Random sources: reproducible from a seed, in range, and independent of each other.

#include "engine/random/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using Engine::Random;
using Engine::RandomSource;

// Draws from generators with fixed seeds, so a failing case repeats with the same numbers. The
// earlier tests build RandomSource objects of their own; the last goes through Random's static
// streams, which outlive a single test and are therefore reseeded with SeedAll before use.
TEST(RandomSources, TheSameSeedGivesTheSameSequence) {
    RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.NextUInt64();
        EXPECT_EQ(x, b.NextUInt64());
        differs |= x != c.NextUInt64();
    }
    EXPECT_TRUE(differs);
}

struct RangeCase {
    int Min, Max;
};

class IntRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(IntRanges, StayInsideAndReachBothEnds) {
    RandomSource r(7);
    const auto [min, max] = GetParam();
    // Starting crossed over lets the first draw set both: for {-5, 5}, low begins at 5 and high at
    // -5.
    int low = max, high = min;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_EQ(low, min);
    // The upper bound is exclusive, so {10, 11} can give nothing but 10.
    EXPECT_EQ(high, max - 1);
}

INSTANTIATE_TEST_SUITE_P(Spans, IntRanges,
                         testing::Values(RangeCase{0, 2}, RangeCase{-5, 5}, RangeCase{10, 11}));

TEST(RandomSources, EmptyIntRangeGivesItsMinimum) {
    RandomSource r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 3), 5);
}

TEST(RandomSources, FloatAndValueRanges) {
    RandomSource r(3);
    for (int i = 0; i < 1000; ++i) {
        const float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        // Unlike the integer range, the float range may return its upper bound.
        ASSERT_LE(f, 1.0f);
        const double v = r.Value();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(RandomSources, ShuffleIsAPermutationThatDependsOnTheSeed) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    // A fresh source for each shuffle, since one shared source would have moved on after the
    // first.
    RandomSource(9).Shuffle(a);
    RandomSource(9).Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(a, expected);
}

TEST(RandomSources, CosmeticDrawsNeverMoveTheGamesCourse) {
    Random::SeedAll(5);
    const auto first = Random::Game().NextUInt64();
    Random::SeedAll(5);
    // If both streams shared one state, these ten draws would push the game's next value away from
    // first.
    for (int i = 0; i < 10; ++i) {
        Random::Cosmetic().NextUInt64();
    }
    EXPECT_EQ(Random::Game().NextUInt64(), first);
}

} // namespace
