// Prestige as the sum of levels, and the offline-earnings limits.
#include "world_state/Core/OfflineEarnings.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>

using namespace Game::Core::World;

namespace {

TEST(Prestige, SumsPlaceAndItemLevelsAndFollowsRealChangesOnly) {
    WorldStateTests::World world;
    WorldState state(Data::WorldStateData{}, WorldStateTests::FixturePack());
    auto& prestige = state.Business().Prestige();
    // places: 101 (1 + 0), 102 (1 + 0); items: 101 (1), 102 (1 + 0), 103 (1 + 0), 104 (2 + 1), cells 0
    EXPECT_EQ(prestige.Value(), 8);
    auto& item = *state.Business().Rooms().GetItem(104)->Content().GetItem(1);
    std::vector<int> fired;
    auto c = prestige.ValueChanged().Subscribe([&](int v) { fired.push_back(v); });
    item.Level().Set(2); // unchanged level: fires, adds nothing
    item.Level().Upgrade(2);
    EXPECT_EQ(fired, (std::vector<int>{8, 10}));
    item.Level().Upgrade(1); // to its maximum of 5
    item.Level().Upgrade(1); // held at the maximum: fires, adds nothing
    EXPECT_EQ(prestige.Value(), 11);
    // the room's own improvement does not count
    state.Business().Rooms().GetItem(104)->Improvement().Upgradable().Upgrade();
    EXPECT_EQ(prestige.Value(), 11);
}

TEST(OfflineEarnings, BonusesAndTheLimitsOfTheTimeAway) {
    struct Case {
        double Multiplier;
        int Time;
        double Away;
        long long Counted;
        double Reward; // with 100 per hour at full occupancy
    };
    const Case cases[] = {
        {0, 0, 10 * 3600.0, 14400, 100 * 0.5 * 240},
        {0, 0, 59, 0, 0},
        {0, 0, 60.9, 60, 100 * 0.5 * 1},
        {0.25, 3600, 10 * 3600.0, 18000, 100 * 0.75 * 300},
        {0, 0, -500, 0, 0},
    };
    for (const auto& c : cases) {
        Game::Core::OfflineEarnings offline(c.Multiplier, c.Time);
        EXPECT_DOUBLE_EQ(offline.Multiplier(), c.Multiplier + 0.5);
        EXPECT_DOUBLE_EQ(offline.Time(), 14400 + c.Time);
        EXPECT_EQ(offline.CountedSeconds(c.Away), c.Counted);
        EXPECT_DOUBLE_EQ(offline.Reward(c.Away, 100), c.Reward);
        EXPECT_EQ(offline.GetStateData().Multiplier, c.Multiplier);
        EXPECT_EQ(offline.GetStateData().Time, c.Time);
    }
    Game::Core::OfflineEarnings offline(0, 0);
    EXPECT_DOUBLE_EQ(offline.Reward(600, 2), 10 * 0.5 * 10); // at least 10 an hour
    EXPECT_FALSE(offline.IsReceived());
    offline.Receive();
    EXPECT_TRUE(offline.IsReceived());
}

} // namespace
