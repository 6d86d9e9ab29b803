// Rooms built from records and the fixture pack: start states, opening, building timers,
// profit with bonus items, costs, progress and metrics.
#include "world_state/Core/WorldState.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>

using namespace Game::Core::World;
using Game::Core::World::Rooms::Data::RoomStateData;
using Game::Improved::Data::ImprovedBonusType;
using Game::Improved::Data::ImprovedStateData;

namespace {

// Builds a WorldState over the fixture pack and checks how rooms load, open, earn, consume and
// save. An empty record is a new game; otherwise Room appends saved rooms to the record before
// Make reads it. Tests then act through the units of a room, or step the world so that the fake
// clock and the ticker bring building timers to their end. Saved results are read back through
// GetStateData.
class Rooms : public testing::Test {
protected:
    WorldStateTests::World world; // first: the clock outlives the state
    std::shared_ptr<const ContentPack> pack = WorldStateTests::FixturePack();

    std::unique_ptr<WorldState> Make(const Data::WorldStateData& record = {}) {
        return std::make_unique<WorldState>(record, pack);
    }
    // The reference points into Content, and the next push_back may move the elements, so finish
    // with one room before adding another.
    static RoomStateData& Room(Data::WorldStateData& record, int id) {
        record.Business.Rooms.Content.push_back({});
        auto& room = record.Business.Rooms.Content.back();
        room.Id = id;
        return room;
    }
    // Counts from the fake clock, not the real one: a negative value gives a moment that has
    // already passed when the state loads.
    std::int64_t FileTimeIn(double seconds) {
        return Engine::Clock::ToFileTime(world.Clock.Now().AddSeconds(seconds));
    }
};

TEST_F(Rooms, NewGameStartsEveryRoomFromItsStartLevel) {
    auto state = Make();
    auto& rooms = state->Business().Rooms();
    EXPECT_EQ(rooms.Count(), 9);
    EXPECT_TRUE(rooms.GetItem(101)->IsOpen());
    EXPECT_FALSE(rooms.GetItem(104)->IsOpen());
    // Content has its start level even in a closed room; whether the room is open depends on the
    // level of its own improvement.
    EXPECT_EQ(rooms.GetItem(104)->Content().GetItem(1)->CurrentLevel(), 2);
    EXPECT_FALSE(rooms.GetItem(304)->IsOpen());
}

TEST_F(Rooms, SavedRoomWithoutConfigurationIsDroppedAtTheNextSave) {
    Data::WorldStateData record;
    Room(record, 999).Improvement = {1, 3};
    Room(record, 104).Improvement = {1, 2};
    auto state = Make(record);
    EXPECT_TRUE(state->Business().Rooms().GetItem(104)->IsOpen());
    const auto saved = state->GetStateData().Business.Rooms.Content;
    // The save has one entry for each of the 9 configured rooms, although the record held two.
    ASSERT_EQ(saved.size(), 9u);
    for (const auto& room : saved) {
        EXPECT_NE(room.Id, 999);
    }
    // Room 104 was second in the record but is fourth here, so the place in the list doesn't come
    // from the record.
    EXPECT_EQ(saved[3].Id, 104);
    EXPECT_EQ(saved[3].Improvement.Level, 2);
}

TEST_F(Rooms, BuildingTimerFinishedWhileClosedOpensAtLoadWithoutLaterEvents) {
    Data::WorldStateData record;
    auto& room = Room(record, 304);
    // Started 100 seconds ago and ended 10 seconds ago, so the timer has nothing left to run at
    // load.
    room.OpenTimer = {true, FileTimeIn(-100), FileTimeIn(-10)};
    auto state = Make(record);
    auto& cell = *state->Business().Rooms().GetItem(304);
    EXPECT_TRUE(cell.IsOpen());
    EXPECT_EQ(cell.Improvement().CurrentLevel(), 1);
    int opened = 0;
    auto c = cell.OpenChanged().Subscribe([&](auto&, bool) { ++opened; });
    // The subscription is made after the load, so an event in these frames would mean that the
    // finished timer was handled a second time, which could also raise the level to 2.
    world.Step(0.05, 10);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(cell.Improvement().CurrentLevel(), 1);
}

TEST_F(Rooms, BuildingTimerStillRunningOpensWhenItStops) {
    Data::WorldStateData record;
    Room(record, 304).OpenTimer = {true, FileTimeIn(-10), FileTimeIn(5)};
    auto state = Make(record);
    auto& cell = *state->Business().Rooms().GetItem(304);
    EXPECT_FALSE(cell.IsOpen());
    // 60 frames of 0.05 make 3 of the 5 seconds left, so the room is still closed; the next 60
    // reach 6 seconds and pass the end.
    world.Step(0.05, 60);
    EXPECT_FALSE(cell.IsOpen());
    world.Step(0.05, 60);
    EXPECT_TRUE(cell.IsOpen());
    EXPECT_EQ(cell.Improvement().CurrentLevel(), 1);
}

TEST_F(Rooms, BuildTwiceRaisesTheLevelOnce) {
    auto state = Make();
    auto& cell = *state->Business().Rooms().GetItem(305);
    int opened = 0;
    // Adds the bool itself, so an event that reports a closed room would not be counted.
    auto c = cell.OpenChanged().Subscribe([&](auto&, bool open) { opened += open; });
    cell.Build();
    cell.Build(); // while building: ignored
    // Long enough for one building time to end. Had the second Build queued or restarted anything,
    // the level or the event count would show it.
    world.Step(1.0, 31);
    EXPECT_TRUE(cell.IsOpen());
    EXPECT_EQ(cell.Improvement().CurrentLevel(), 1);
    EXPECT_EQ(opened, 1);
    cell.Build(); // once open: ignored
    // Waits just as long again, so that a timer wrongly started by the third Build would have
    // ended and raised the level to 2.
    world.Step(1.0, 31);
    EXPECT_EQ(cell.Improvement().CurrentLevel(), 1);
}

TEST_F(Rooms, ASetToTheSameLevelDoesNotOpenAClosedRoomOrUnit) {
    auto state = Make();
    auto& room = *state->Business().Rooms().GetItem(305);
    // The room is at level 0 already. Opening must follow from a level above 0, not from the mere
    // call of Set.
    room.Improvement().Level().Set(0);
    EXPECT_FALSE(room.IsOpen());
    auto& item = *room.Content().GetItem(1);
    item.Level().Set(0);
    EXPECT_FALSE(item.IsOpen());
    int opened = 0;
    auto c = item.OpenChanged().Subscribe([&](bool) { ++opened; });
    // The first upgrade leaves level 0 and opens the item; the second finds it open, so the event
    // must not fire again.
    item.Upgradable().Upgrade();
    item.Upgradable().Upgrade();
    EXPECT_TRUE(item.IsOpen());
    EXPECT_EQ(opened, 1);
}

TEST_F(Rooms, ProfitIsContentAndImprovementBonusTimesTheBoughtBonusItems) {
    Data::WorldStateData record;
    // Bonus item 1 is bought in the save, so its factor has to count from the load on, without a
    // Purchased event.
    Room(record, 102).BonusContent.Content = {{1, true}};
    auto state = Make(record);
    auto& room = *state->Business().Rooms().GetItem(102);
    // content: item 1 at level 1 (5) + item 2 at level 0 (0) + improvement bonus 0 = 5; × 1.5
    EXPECT_DOUBLE_EQ(room.Content().Profit().Value(), 7.5);
    EXPECT_EQ(room.Content().ProfitType(), ImprovedBonusType::ServiceProfit);
    int purchased = 0;
    auto& second = *room.BonusContent().GetItem(2);
    auto c = second.Purchased().Subscribe([&] { ++purchased; });
    // Raises the factor from 1.5 to 2.5 on the same content profit: 5 × 2.5 = 12.5.
    second.Purchase();
    EXPECT_DOUBLE_EQ(room.Content().Profit().Value(), 12.5); // × 2.5
    // Fires Purchased even though the item is bought already, hence the count of 2. Subscribers
    // can't take the event as proof of a change.
    second.SetIsPurchased(true);
    EXPECT_EQ(purchased, 2);
    // Index 1 is room 102. The record named just one bonus item, yet both are saved.
    const auto saved = state->GetStateData().Business.Rooms.Content[1].BonusContent.Content;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].IsPurchased);
    EXPECT_TRUE(saved[1].IsPurchased);
}

TEST_F(Rooms, EnergyCostsCountOnlyOpenRoomsAndBoughtUnits) {
    auto state = Make();
    auto& rooms = state->Business().Rooms();
    auto& energyRoom = *rooms.GetItem(103);
    EXPECT_FALSE(energyRoom.EnergyCosts().IsExist()); // a producer consumes nothing it produces
    EXPECT_EQ(energyRoom.EnergyCosts().Value(), 0);

    auto& needRoom = *rooms.GetItem(104); // closed; items at levels 2 and 1, energy 3 each
    EXPECT_TRUE(needRoom.EnergyCosts().IsExist());
    EXPECT_EQ(needRoom.EnergyCosts().Value(), 0);
    std::vector<std::pair<int, double>> changed;
    auto c = state->Business().Energy().Changed().Subscribe(
        [&](int costs, double generation) { changed.emplace_back(costs, generation); });
    // The items keep their levels; opening the room turns its cost from 0 into 3 + 3 = 6.
    needRoom.Improvement().Upgradable().Upgrade(); // opening alone brings the costs in
    EXPECT_EQ(needRoom.EnergyCosts().Value(), 6);
    ASSERT_FALSE(changed.empty());
    // Only the last event is compared, since one upgrade may report more than once on the way to
    // the final totals.
    EXPECT_EQ(changed.back(), std::make_pair(6, 20.0));

    auto& service = *rooms.GetItem(102); // place 1 at level 1: water 2
    EXPECT_EQ(service.WaterCosts().Value(), 2);
    service.Service().GetItem(1)->Upgradable().Upgrade();
    EXPECT_EQ(service.WaterCosts().Value(), 3);

    auto& energy = state->Business().Energy();
    EXPECT_DOUBLE_EQ(energy.Generation().Value(), 20);
    EXPECT_EQ(energy.Costs().Value(), 6);
    // 20 generated less 6 used leaves 14: a need that takes exactly the rest is still enough, and
    // 15 is one too many.
    EXPECT_TRUE(energy.IsEnough(14));
    EXPECT_FALSE(energy.IsEnough(15));
}

TEST_F(Rooms, ProgressAndMetrics) {
    auto state = Make();
    auto& rooms = state->Business().Rooms();
    auto& needRoom = *rooms.GetItem(104); // items at 2 and 1 of 5 and 5
    // Levels are summed before dividing: (2 + 1) / (5 + 5) = 0.3. GetValues returns the two sums.
    EXPECT_DOUBLE_EQ(needRoom.ImprovedProgress().Value(), 0.3);
    EXPECT_EQ(needRoom.ImprovedProgress().GetValues(), std::make_pair(3.0, 10.0));
    auto* food = needRoom.Metrics().TryGetMetric(ImprovedBonusType::Food);
    ASSERT_NE(food, nullptr);
    EXPECT_DOUBLE_EQ(food->Metric().Value(), 3 + 3); // (2 + 1 × 1) + 3
    EXPECT_EQ(needRoom.Metrics().Count(), 1u);

    auto& service = *rooms.GetItem(101); // places 20 s (bought) and 30 s (not bought)
    auto* flow = service.Metrics().TryGetMetric(ImprovedBonusType::Flow);
    ASSERT_NE(flow, nullptr);
    // The bought place gives 60 / 20 = 3. Were the 30 s place counted as well, the result would be
    // 5.
    EXPECT_DOUBLE_EQ(flow->Metric().Value(), 3); // the unbought place has no interaction time yet
    // A service room shows its speed as Flow; a metric that a room lacks comes back as null, so
    // callers must check the pointer.
    EXPECT_EQ(service.Metrics().TryGetMetric(ImprovedBonusType::ServiceTime), nullptr);

    auto& cell = *rooms.GetItem(301);
    cell.Content().GetItem(1)->Upgradable().Upgrade();
    EXPECT_DOUBLE_EQ(cell.ImprovedProgress().Value(), 0.5);
}

} // namespace
