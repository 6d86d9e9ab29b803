// General missions: saved ids, completion, collection and rewards, play time, missing targets.
#include "world_state/Core/WorldState.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>

using namespace Game::Core::World;
using namespace Game::Core::World::Missions;
using Game::Core::World::Missions::Data::GeneralMissionGroupStateData;
using Game::Core::World::Missions::Data::MissionConfig;
using Game::Core::World::Missions::Data::MissionType;
using Game::Purchasing::Reward::RewardType;

namespace {

// Tests general missions by loading saved group records over the fixture pack, setting a group's
// mission and then playing: upgrading rooms and items, stepping time, collecting. A loaded group
// holds its saved record until SetMission starts the mission; from then on progress follows the
// world, completion allows Collect, and Collect pays the reward and moves the group to its next
// mission. The goal tests at the end build a mission state directly, without a group.
class MissionsTest : public WorldStateTests::WorldFixture {
protected:
    // Puts the given groups into an otherwise default record. Groups left out still exist, since
    // they come from the pack's configuration.
    void Load(std::vector<GeneralMissionGroupStateData> groups = {}) {
        Game::Core::World::Data::WorldStateData record;
        record.Missions.GeneralMissions.Groups = std::move(groups);
        WorldFixture::Load(record);
    }
    // Dereferences the lookup without a check, so the id must be one the pack configures, and Load
    // must have run first.
    GeneralMissionStateGroup& Group(int id) { return *state->Missions().GeneralMissions().GetItem(id); }
};

TEST_F(MissionsTest, SavedMissionIdPicksTheQueueAndPastTheLastCompletesTheGroup) {
    // Each entry is the group id, the saved mission id, then the mission's own record of id and
    // progress.
    Load({{1, 2, {2, 0}}, {3, 4, {}}});
    auto& first = Group(1);
    EXPECT_FALSE(first.IsCompleted());
    first.SetMission();
    EXPECT_EQ(first.MissionId(), 2);
    EXPECT_EQ(first.Mission().Config()->Id, 2);

    EXPECT_TRUE(Group(3).IsCompleted()); // saved 4, configs up to 1: one past the last
    EXPECT_EQ(Group(3).MissionId(), 2);
    EXPECT_TRUE(Group(4).IsCompleted()); // no missions configured
    // Saving gives a row for each of the four configured groups, although two were loaded. Row 1
    // is group 2, which had no record.
    const auto saved = state->Missions().GetStateData();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0].GroupId, 1);
    EXPECT_EQ(saved[0].MissionId, 2);
    EXPECT_EQ(saved[1].MissionId, 1); // missing record: starts at 1
}

TEST_F(MissionsTest, AGoalAlreadyMetCompletesAtSetAndCollectingPaysAndMovesOn) {
    Load();
    auto& group = Group(2); // 1: RoomPrestige (empty goal), 2: PurchaseRoom 101 (open)
    group.SetMission();
    // The group reuses one mission object: after Collect this same reference shows the next
    // mission, which is why the later checks go through it without fetching it again.
    auto& mission = group.Mission();
    EXPECT_TRUE(mission.IsCompleted());
    EXPECT_EQ(mission.Goal().TargetProgress(), 0);
    mission.Collect();
    EXPECT_DOUBLE_EQ(state->Currency().Money().Value(), 10);
    EXPECT_EQ(group.MissionId(), 2);
    EXPECT_TRUE(mission.IsCompleted()); // room 101 is open
    int groupCompleted = 0;
    auto c = group.Completed().Subscribe([&] { ++groupCompleted; });
    mission.Collect();
    EXPECT_TRUE(group.IsCompleted());
    EXPECT_EQ(groupCompleted, 1);
    EXPECT_EQ(group.MissionId(), 3);
    EXPECT_FALSE(mission.IsCompleted()); // cleared: an empty goal, nothing more to collect
    // The third Collect finds nothing completed, so the balance stays at the two rewards of 10
    // already paid.
    mission.Collect();
    EXPECT_DOUBLE_EQ(state->Currency().Money().Value(), 20);
}

TEST_F(MissionsTest, CollectBeforeCompletionDoesNothing) {
    Load();
    auto& group = Group(1); // 1: PurchaseRoom 104 (closed)
    group.SetMission();
    int collected = 0;
    auto c = group.Mission().Collected().Subscribe([&] { ++collected; });
    group.Mission().Collect();
    EXPECT_EQ(collected, 0);
    EXPECT_DOUBLE_EQ(state->Currency().Money().Value(), 0);
    EXPECT_EQ(group.MissionId(), 1);
    // Upgrading the closed room opens it. The mission hears of it without being set again and goes
    // to 1 of 1.
    state->Business().Rooms().GetItem(104)->Improvement().Upgradable().Upgrade();
    EXPECT_TRUE(group.Mission().IsCompleted());
    EXPECT_EQ(group.Mission().ProgressToString(), "1/1");
}

// The counter follows every level, as it reads after a restart: it stood at "1/3" while the item
// was at level 2.
TEST_F(MissionsTest, UpgradeContentsFollowsEveryLevelUpToTheTarget) {
    Load({{1, 2, {}}});
    auto& group = Group(1);
    group.SetMission(); // room 104 item 2 (level 1) to level 3
    auto& mission = group.Mission();
    std::vector<std::pair<double, double>> progress;
    // Subscribed after SetMission, so the starting 1 of 3 is not in the list and the two upgrades
    // alone are expected there.
    auto c = mission.ProgressChanged().Subscribe([&](double p, double t) { progress.emplace_back(p, t); });
    EXPECT_EQ(mission.ProgressToString(), "1/3");
    auto& item = *state->Business().Rooms().GetItem(104)->Content().GetItem(2);
    item.Upgradable().Upgrade(); // 2: below the target, shown
    EXPECT_EQ(mission.ProgressToString(), "2/3");
    EXPECT_FALSE(mission.IsCompleted());
    item.Upgradable().Upgrade(); // 3
    EXPECT_TRUE(mission.IsCompleted());
    EXPECT_EQ(mission.ProgressToString(), "3/3");
    EXPECT_EQ(progress, (std::vector<std::pair<double, double>>{{2, 3}, {3, 3}}));
}

TEST_F(MissionsTest, PlayTimeResumesFromTheSavedProgressAndCountsTickerTime) {
    Load({{1, 3, {3, 540}}});
    auto& group = Group(1);
    group.SetMission();
    auto& mission = group.Mission();
    EXPECT_DOUBLE_EQ(mission.Goal().Progress(), 540);
    // 100 steps of 0.5 s add 50 to the saved 540, giving 590, ten short of the target.
    world.Step(0.5, 100); // 50 s
    EXPECT_FALSE(mission.IsCompleted());
    EXPECT_EQ(state->GetStateData().Missions.GeneralMissions.Groups[0].Mission.Progress, 590);
    // 21 steps are 10.5 s, which would make 600.5; progress stops at the target of 600.
    world.Step(0.5, 21);
    EXPECT_TRUE(mission.IsCompleted());
    EXPECT_DOUBLE_EQ(mission.Goal().Progress(), 600);
    mission.Collect();
    EXPECT_EQ(state->Currency().Gems().Value(), 3);
    EXPECT_TRUE(group.IsCompleted());
}

TEST_F(MissionsTest, UntilAMissionIsSetTheGroupWritesBackWhatItLoaded) {
    // Group 1 mid-way through its play-time mission; group 3 past its last mission.
    Load({{1, 3, {3, 200}}, {3, 4, {4, 7}}});
    // The mission is not set yet, so these 3 s must not reach the saved 200. Writing an empty
    // mission here would lose the player's progress on a save made before the window opens.
    world.Step(0.5, 6); // 3 s of play before the missions window sets the groups
    auto saved = state->GetStateData().Missions.GeneralMissions.Groups;
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0].MissionId, 3);
    EXPECT_EQ(saved[0].Mission, (Missions::Data::MissionStateData{3, 200}));
    EXPECT_EQ(saved[2].Mission, (Missions::Data::MissionStateData{4, 7}));
    // Once set, the mission's own state is written.
    Group(1).SetMission();
    // One second after SetMission turns 200 into 201, so the earlier 3 s were not added later
    // either.
    world.Step(0.5, 2);
    saved = state->GetStateData().Missions.GeneralMissions.Groups;
    EXPECT_EQ(saved[0].Mission, (Missions::Data::MissionStateData{3, 201}));
}

TEST(MissionGoals, AMissingTargetKeepsProgressZeroAndANewMissionDetachesTheOldGoal) {
    WorldStateTests::World world;
    WorldState state(Game::Core::World::Data::WorldStateData{}, WorldStateTests::FixturePack());
    auto& rooms = state.Business().Rooms();
    // Room 777 does not exist in the pack, nor does item 9 of room 104 in the next config. Both
    // goals have a target to reach but nothing to follow.
    MissionConfig missingRoom{1, 1,   MissionType::PurchaseRoom, 777, 0, 0,
                              1, "m", RewardType::SoftCurrency,  5};
    MissionConfig missingItem{1, 2,   MissionType::UpgradeContent, 104, 9, 0,
                              3, "m", RewardType::SoftCurrency,    5};
    // The same kind of goal on an item that does exist, with level 5 as its target.
    MissionConfig realItem{1, 3, MissionType::UpgradeContent, 104, 2, 0, 5, "m", RewardType::SoftCurrency, 5};
    GeneralMissionState mission({}, &rooms);
    for (const auto* config : {&missingRoom, &missingItem}) {
        mission.Set(*config);
        EXPECT_FALSE(mission.IsCompleted());
        EXPECT_EQ(mission.Goal().Progress(), 0);
    }
    mission.Set(realItem);
    auto& item = *rooms.GetItem(104)->Content().GetItem(2);
    mission.Set(missingItem); // the old goal no longer follows the item
    int reports = 0;
    auto c = mission.ProgressChanged().Subscribe([&](double, double) { ++reports; });
    // Level 5 is exactly what the replaced goal was waiting for. If it were still attached, it
    // would send a report and could complete the mission now set.
    item.Level().Set(5);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(mission.IsCompleted());
}

TEST(MissionGoals, FormatTextFillsNumberedPlaces) {
    using Goals::FormatText;
    EXPECT_EQ(FormatText("Upgrade {0} in {1} to {2}", {"tables", "dining", "5"}),
              "Upgrade tables in dining to 5");
    // Places are filled by number, not by position, and a number with no argument stays as
    // written: {1} gives b, {0} gives a, {3} remains.
    EXPECT_EQ(FormatText("{1}{0}{3}", {"a", "b"}), "ba{3}");
    // Braces without a number inside, or without a closing brace, are ordinary text.
    EXPECT_EQ(FormatText("no {x} places {", {"a"}), "no {x} places {");
}

} // namespace
