/*
 * Checks a weighted random picker. Items are laid end to end on a line of weights: each has a
 * start, and a roll below the total falls into one item's stretch. Items and collection are linked
 * both ways, so a weight change or a removal on an item renumbers the collection at once, and
 * either side may be destroyed first. Random picks come from the shared game generator, which the
 * tests seed to get repeatable results.
 */
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/Collections/DroppedItems.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

using Vorn::Common::Dropped::DroppedItem;
using Vorn::Common::Dropped::DroppedItems;

// Collects the start weights in collection order; each should equal the sum of the weights before
// it.
std::vector<std::int64_t> Starts(const DroppedItems<char>& items) {
    std::vector<std::int64_t> starts;
    for (const auto& item : items) {
        starts.push_back(item.StartWeight());
    }
    return starts;
}

TEST(DroppedItemsTest, CumulativeWeightsFollowChanges) {
    DroppedItem<char> a('a', 1), b('b', 3);
    DroppedItems<char> items;
    items.Add(a);
    items.Add(b);
    EXPECT_EQ(Starts(items), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(items.MaxValue(), 4);
    EXPECT_EQ(b.Index(), 1);
    // The total is 4, so valid rolls are 0 to 3. The weight of 1 gives a the roll 0, and b takes
    // 1, 2 and 3.
    EXPECT_EQ(items.GetAt(0), 'a');
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(items.GetAt(r), 'b') << r;
    }

    // The change goes through the item alone. b moves to start 2 and the total becomes 5, so roll
    // 1 now belongs to a.
    a.SetWeight(2);
    EXPECT_EQ(Starts(items), (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(items.MaxValue(), 5);
    EXPECT_EQ(items.GetAt(1), 'a');
}

TEST(DroppedItemsTest, PicksFollowTheWeightsOnASeededSource) {
    DroppedItem<char> a('a', 1), b('b', 3), zero('z', 0);
    DroppedItems<char> items;
    items.Add(a);
    // Placed between the others on purpose: its stretch is empty and starts at 1, the same start
    // as b, so the lookup has to pass over it.
    items.Add(zero);
    items.Add(b);
    Engine::Random::Game().Seed(42);
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i) {
        counts[*items.GetRandom()]++;
    }
    EXPECT_EQ(counts.count('z'), 0u); // a zero weight is never picked
    // Out of a total weight of 4, a has one quarter of the 4000 picks and b three quarters; the
    // margin of 120 allows for chance.
    EXPECT_NEAR(counts['a'], 1000, 120);
    EXPECT_NEAR(counts['b'], 3000, 120);

    // The same seed gives the same picks.
    Engine::Random::Game().Seed(42);
    std::vector<char> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(*items.GetRandom());
    }
    Engine::Random::Game().Seed(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(*items.GetRandom(), first[static_cast<std::size_t>(i)]);
    }
}

TEST(DroppedItemsTest, RemovingRenumbersAndTheLastOneClears) {
    DroppedItem<char> a('a', 1), b('b', 3), c('c', 5);
    DroppedItems<char> items;
    items.Add(a);
    items.Add(b);
    items.Add(c);
    int cleared = 0;
    auto connection = items.Cleared().Subscribe([&](DroppedItems<char>&) { ++cleared; });

    b.Remove();
    EXPECT_EQ(items.Count(), 2);
    // c moves up from index 2 to 1 and from start 4 to 1, and the total drops from 9 to 6.
    EXPECT_EQ(c.Index(), 1);
    EXPECT_EQ(Starts(items), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(items.MaxValue(), 6);

    a.Remove();
    EXPECT_EQ(Starts(items), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(items.MaxValue(), 5);
    b.SetWeight(100); // no longer followed
    EXPECT_EQ(items.MaxValue(), 5);

    c.Remove();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(items.Count(), 0);
    // An empty collection gives no value at all, unlike one whose weights add up to zero.
    EXPECT_FALSE(items.GetRandom().has_value());
    connection.Disconnect();
}

TEST(DroppedItemsTest, LifetimesInEitherOrderAreSafe) {
    auto items = std::make_unique<DroppedItems<char>>();
    DroppedItem<char> survivor('s', 2);
    {
        DroppedItem<char> shortLived('x', 4);
        items->Add(shortLived);
        items->Add(survivor);
    } // removes itself
    EXPECT_EQ(items->Count(), 1);
    // The item with weight 4 left when its scope ended, so the survivor moves from start 4 to 0.
    EXPECT_EQ(survivor.StartWeight(), 0);
    items.reset();
    survivor.SetWeight(3); // the gone collection is not called (the sanitizer build checks)
    EXPECT_EQ(survivor.WeightChanged().SubscriberCount(), 0u);
}

TEST(DroppedItemsTest, OddWeightsHaveDefinedResults) {
    Engine::Log::Capture log;
    DroppedItem<char> negative('n', -5);
    // A negative weight is stored as zero and logged, so starts never run backwards.
    EXPECT_EQ(negative.Weight(), 0);
    EXPECT_TRUE(log.Contains("negative"));

    const int max = std::numeric_limits<std::int32_t>::max();
    DroppedItem<char> a('a', max), b('b', max), c('c', max);
    DroppedItems<char> items;
    items.Add(a);
    items.Add(b);
    items.Add(c);
    EXPECT_EQ(items.MaxValue(), 3LL * max); // no 32-bit overflow
    EXPECT_EQ(c.StartWeight(), 2LL * max);
    Engine::Random::Game().Seed(1);
    std::map<char, int> counts;
    for (int i = 0; i < 300; ++i) {
        counts[*items.GetRandom()]++;
    }
    // The total needs more than 32 bits. A roll cut down to 31 bits would land in the first item's
    // stretch every time, so seeing all three shows the full range is used.
    EXPECT_EQ(counts.size(), 3u);

    DroppedItem<char> lonely('l', 0);
    DroppedItems<char> zeroTotal;
    zeroTotal.Add(lonely);
    // With a total of zero there is no stretch to hit, yet a collection that is not empty still
    // returns an item.
    EXPECT_EQ(zeroTotal.GetRandom(), 'l');
}

} // namespace
