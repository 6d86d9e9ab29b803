// Daily missions: a new set for a new day, the saved set kept the same day, play-time goals.
#include "engine/random/Random.h"
#include "world_state/Missions/DailyMissions.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>
#include <set>

using namespace Game::Core::World::Missions;
using Game::Core::World::Missions::Data::DailyMissionGroupConfig;
using Game::Core::World::Missions::Data::MissionType;
using Game::Purchasing::Reward::RewardType;

namespace {

// Covers a day's set of missions, drawn anew when the saved date is old and restored when it is
// today's. The configuration here offers three missions for two slots, so a draw has something to
// choose between. The restore test plays one saved mission to its goal, collects it and reads the
// record.
DailyMissionGroupConfig Config() {
    DailyMissionGroupConfig config;
    config.CountPerDay = 2;
    config.Missions = {{0, 1, MissionType::PlayTime, 0, 0, 0, 60, "d", RewardType::HardCurrency, 1},
                       {0, 2, MissionType::RoomPrestige, 0, 0, 0, 0, "d", RewardType::HardCurrency, 1},
                       {0, 3, MissionType::PlayTime, 0, 0, 0, 120, "d", RewardType::HardCurrency, 1}};
    return config;
}

TEST(DailyMissions, ANewDayMakesANewSetOfDistinctMissions) {
    WorldStateTests::World world;
    Engine::Random::SeedAll(7);
    const auto config = Config();
    // A last update of 0 lies centuries before today, so the constructor draws a set.
    DailyMissionStateCollection daily(0, {}, config);
    ASSERT_EQ(daily.Count(), 2);
    std::set<int> ids;
    for (auto& slot : daily) {
        ids.insert(slot.Config()->Id);
        EXPECT_FALSE(slot.IsCollected());
    }
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(daily.LastUpdateDate().Day(), world.Clock.Now().Day());
    EXPECT_EQ(daily.LastUpdateDate().Hour(), 0);
}

TEST(DailyMissions, TheSameDayRestoresTheSavedSlotsAndAMissingConfigMakesANewSet) {
    WorldStateTests::World world;
    const auto config = Config();
    const auto today = Engine::Clock::ToFileTime(world.Clock.Now());
    // Each saved slot begins with its mission id, and the saved order decides the places: index 0
    // holds mission 3.
    DailyMissionStateCollection daily(today, {{3, false, false, 100.7, 120}, {2, true, true, 0, 0}}, config);
    ASSERT_EQ(daily.Count(), 2);
    auto& playTime = *daily.GetItem(0);
    EXPECT_EQ(playTime.Config()->Id, 3);
    EXPECT_DOUBLE_EQ(playTime.Progress(), 100); // resumed in whole seconds
    EXPECT_TRUE(daily.GetItem(1)->IsCollected());
    int completed = 0;
    auto c = playTime.Completed().Subscribe([&] { ++completed; });
    // 41 half-second steps give 20.5 s, just over the 20 between the resumed 100 and the goal of
    // 120.
    world.Step(0.5, 41);
    EXPECT_EQ(completed, 1);
    playTime.Collect();
    playTime.Collect();
    EXPECT_TRUE(playTime.IsCollected());
    EXPECT_EQ(daily.GetStateData().Content[0].Progress, 120);

    DailyMissionStateCollection fresh(today, {{3, false, false, 0, 0}, {99, false, false, 0, 0}}, config);
    EXPECT_EQ(fresh.Count(), 2);
    for (auto& slot : fresh) {
        // Only play-time slots must start incomplete; a room-prestige slot, with its goal of 0,
        // may already be met.
        EXPECT_FALSE(slot.IsCompleted() && slot.Config()->MissionType == MissionType::PlayTime);
    }
}

} // namespace
