// Fillables: saved amounts, clearing, and getting a state that is not there yet.
#include "world_state/Fillable/FillableState.h"

#include <gtest/gtest.h>

using namespace Game::Core::World::Fillable;

namespace {

// Builds a fillable collection from saved amounts and checks both ways in and out of it: a lookup
// by an unknown id adds one empty state and hands back the same object afterwards, and clearing
// empties a state with or without an event.
TEST(Fillable, GetItemMakesOneNewStateAndClearEmptiesIt) {
    Data::FillableConfig config;
    config.Volume = 10;
    FillableStateCollection bins({{3, 7}, {3, 9}}, config); // a repeated id keeps the first
    EXPECT_EQ(bins.Count(), 1);
    auto& fresh = bins.GetItem(5);
    EXPECT_EQ(&bins.GetItem(5), &fresh);
    EXPECT_EQ(fresh.Progress().Current(), 0);

    auto& saved = bins.GetItem(3);
    EXPECT_EQ(saved.Progress().Current(), 7);
    std::vector<int> cleared;
    auto c = saved.Cleared().Subscribe([&](int amount) { cleared.push_back(amount); });
    // True clears silently: the 7 goes to zero and no event carries it, so the list later holds
    // only the 4.
    saved.Clear(true);
    EXPECT_EQ(saved.Progress().Current(), 0);
    EXPECT_TRUE(cleared.empty());
    saved.Progress().Add(4);
    saved.Clear(false);
    EXPECT_EQ(cleared, std::vector<int>{4});
    const auto records = bins.GetStateData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Id, 3);
    EXPECT_EQ(records[1].Id, 5);
    EXPECT_DOUBLE_EQ(bins.BoosterGroup().Value(), 1);
}

} // namespace
