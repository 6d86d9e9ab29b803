// The whole world written back and read again gives the same record; the clock keeps its value.
#include "engine/log/Log.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Game::Core::World;

namespace {

// Puts a world into a busy state, takes its record, loads a second world from that and compares
// the two records part by part. A second test takes money to its ends, where neither infinity nor
// a negative amount may reach the record. Both use the fixture pack.
TEST(WorldRoundTrip, ASnapshotLoadsBackIntoTheSameSnapshot) {
    WorldStateTests::World world;
    const auto pack = WorldStateTests::FixturePack();
    Data::WorldStateData first;
    {
        Data::WorldStateData record;
        record.WorldTime.Value = Engine::Clock::ToFileTime(world.Clock.Now());
        record.Currency = {12, Vorn::ScientificNotation::ScientificNotationData(1.5e20), {}};
        WorldState state(record, pack);
        auto& rooms = state.Business().Rooms();
        rooms.GetItem(104)->Content().GetItem(2)->Upgradable().Upgrade();
        rooms.GetItem(305)->Build();                           // building: a running wall-clock timer
        rooms.GetItem(102)->Service().GetPointItem(1).Serve(); // serving: a running ticker timer
        rooms.GetItem(102)->Content().VisitorCount = 3;
        state.Business().Prison().GetItem(1)->SetVisitorCount(5);
        state.Business().Prison().AdmissionVisitorCount().Set(2);
        state.Missions().GeneralMissions().GetItem(1)->SetMission();
        // Taken before the scope ends, so this record is all the second world gets from the first.
        first = state.GetStateData();
    }
    WorldState again(first, pack);
    // Left unset, the group would only hand back what it loaded, and the comparison would not
    // reach the live mission.
    again.Missions().GeneralMissions().GetItem(1)->SetMission(); // as the missions window does
    const auto second = again.GetStateData();
    EXPECT_EQ(second.WorldTime, first.WorldTime);
    EXPECT_EQ(second.Currency, first.Currency);
    // The sizes must match before the loop, which indexes the second list by the length of the
    // first.
    ASSERT_EQ(second.Business.Rooms.Content.size(), first.Business.Rooms.Content.size());
    for (std::size_t i = 0; i < first.Business.Rooms.Content.size(); ++i) {
        EXPECT_EQ(second.Business.Rooms.Content[i], first.Business.Rooms.Content[i])
            << "room " << first.Business.Rooms.Content[i].Id;
    }
    EXPECT_EQ(second.Business.Prison, first.Business.Prison);
    EXPECT_EQ(second.Missions, first.Missions);
    // 1.5e20 is 150 times 1000 to the 6th, which agrees with an order of 6.
    EXPECT_EQ(first.Currency.Money.Order, 6);
    EXPECT_TRUE(first.Business.Rooms.Content[8].OpenTimer.IsActive); // room 305
    EXPECT_EQ(first.Business.Prison.AdmissionVisitorCount, 2);
    EXPECT_EQ(first.Missions.GeneralMissions.Groups.size(), 4u);
}

TEST(WorldRoundTrip, MoneyPastTheLargestDoubleIsSavedAtTheLargestAndNeverBelowZero) {
    WorldStateTests::World world;
    Data::WorldStateData record;
    record.Currency = {
        0, Vorn::ScientificNotation::ScientificNotationData(std::numeric_limits<double>::max()), {}};
    WorldState state(record, WorldStateTests::FixturePack());
    // The plain sum of two largest doubles is infinity, so Add has to limit the result itself.
    state.Currency().Money().Add(std::numeric_limits<double>::max()); // held at the largest amount
    EXPECT_EQ(state.Currency().Money().Value(), std::numeric_limits<double>::max());
    // Set does not limit as Add does, so the amount is cut down only when the record is made, and
    // that is logged.
    state.Currency().Money().Set(std::numeric_limits<double>::infinity()); // set from outside past it
    Engine::Log::Capture log;
    EXPECT_EQ(state.GetStateData().Currency.Money.ToDouble(), std::numeric_limits<double>::max());
    EXPECT_TRUE(log.Contains("Money of inf"));
    state.Currency().Money().Set(-5);
    EXPECT_EQ(state.GetStateData().Currency.Money.ToDouble(), 0.0);
}

} // namespace
