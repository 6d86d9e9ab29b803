// Places from CellIds, blocks and sectors opening, needs satisfaction and the prisoners' profit.
#include "framework/Boosters/Booster.h"
#include "world_state/Core/GlobalBonuses.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>

using namespace Game::Core::World;
using Game::Core::World::Prisonable::Data::PrisonSectorStateData;

namespace {

// Follows the prison's numbers from cells up to profit: open cells give their block places, blocks
// add up to sectors and sectors to the prison, and the place count sets how much food counts as
// enough. Satisfaction, prisoners, prestige and boosters then decide the profit. Most tests load
// the fixture world, change one room, block or counter and read the totals again without any
// refresh call. Tests that need other content edit the pack before Load, because the state is
// built from it there.
class Prison : public WorldStateTests::WorldFixture {
protected:
    Prisonable::PrisonState& PrisonState() { return state->Business().Prison(); }
};

TEST_F(Prison, AnOpenBlockOffersTwoPlacesPerOpenCellAndMoreAsCellsOpen) {
    Load();
    auto& block = *PrisonState().GetItem(1)->GetItem(1); // 301-305, 301-303 open
    // Three open cells at two places each give 6; opening 304 makes it 8. The prison's total
    // matches, since no other block is open to add to it.
    EXPECT_EQ(block.PlaceCounter().Value(), 6);
    EXPECT_EQ(PrisonState().PlaceCounter().Value(), 6);
    Room(304).Improvement().Upgradable().Upgrade();
    EXPECT_EQ(block.PlaceCounter().Value(), 8);
    EXPECT_EQ(PrisonState().PlaceCounter().Value(), 8);
    EXPECT_EQ(PrisonState().GetFreePlaces(), 8);
}

TEST_F(Prison, AClosedBlockCountsItsCellsOnceWhenItsTimerStops) {
    Load();
    auto& sector = *PrisonState().GetItem(2);
    auto& block = *sector.GetItem(2); // 304-305, closed
    // Opens a cell while the block is still closed. It must not count yet, but must be found when
    // the block opens.
    Room(304).Improvement().Upgradable().Upgrade();
    EXPECT_EQ(block.PlaceCounter().Value(), 0);
    int opened = 0;
    auto c = block.OpenChanged().Subscribe([&](auto&, bool) { ++opened; });
    block.Build();
    block.Build(); // while building: ignored
    world.Step(1.0, 51);
    EXPECT_TRUE(block.IsOpen());
    EXPECT_EQ(opened, 1);
    // Of cells 304 and 305 only the first is open, hence two places.
    EXPECT_EQ(block.PlaceCounter().Value(), 2);
    block.Build(); // open: ignored, nothing counted twice
    // Gives a timer wrongly started by the Build above time to run out, which would otherwise
    // count the cells a second time.
    world.Step(1.0, 51);
    EXPECT_EQ(block.PlaceCounter().Value(), 2);
    EXPECT_EQ(sector.PlaceCounter().Value(), 2); // a sector's places count whether or not it is open
    EXPECT_FALSE(sector.IsOpen());
}

TEST_F(Prison, SavedSectorAndBlockTimersThatEndedWhileClosedOpenAtLoad) {
    Data::WorldStateData record;
    // Counted back from the test world's clock, so the end of the timers lies 5 s in the past at
    // load.
    const auto past = Engine::Clock::ToFileTime(world.Clock.Now().AddSeconds(-5));
    // Sector 2 is saved as closed with a running timer and 7 visitors. Its block 2 is in the same
    // condition, and block 99 is unknown to the pack.
    PrisonSectorStateData sector{
        2, false, {true, past, past}, 7, {{2, false, {true, past, past}}, {99, true, {}}}};
    record.Business.Prison = {3, {sector}};
    Load(record);
    auto& loaded = *PrisonState().GetItem(2);
    EXPECT_TRUE(loaded.IsOpen());
    EXPECT_TRUE(loaded.GetItem(2)->IsOpen());
    EXPECT_EQ(PrisonState().VisitorCount().Value(), 7);
    EXPECT_EQ(PrisonState().AdmissionVisitorCount().Value(), 3);
    const auto saved = state->GetStateData().Business.Prison;
    EXPECT_EQ(saved.AdmissionVisitorCount, 3);
    // Sector 1 is written too, although the record had no entry for it; sector 2 is therefore at
    // index 1.
    ASSERT_EQ(saved.Content.size(), 2u);
    EXPECT_EQ(saved.Content[1].Content.size(), 1u); // block 99 has no configuration
}

TEST_F(Prison, VisitorCountFollowsTheSectors) {
    Load();
    PrisonState().GetItem(1)->SetVisitorCount(4);
    PrisonState().GetItem(2)->SetVisitorCount(1);
    EXPECT_EQ(PrisonState().VisitorCount().Value(), 5);
    // 6 places less 5 visitors. Those of sector 2 count although none of the places are there.
    EXPECT_EQ(PrisonState().GetFreePlaces(), 1);
}

TEST_F(Prison, SatisfactionIsPointsOverPlacesCappedAtOne) {
    Load();
    // 6 places × 10 food points = 60 needed; rooms: 104 gives 6, 102 item 2 at level 0 gives 0.
    auto& satisfaction = PrisonState().PrisonerNeeds().Satisfaction();
    EXPECT_DOUBLE_EQ(satisfaction.Value(), 0.1);
    auto& tables = *Room(102).Content().GetItem(2);
    tables.Upgradable().Upgrade(); // 4
    // The 6 points of room 104 and 4 from the tables, over the 60 needed.
    EXPECT_DOUBLE_EQ(satisfaction.Value(), 10.0 / 60);
    // The first upgrade took the tables from level 0 to 1, so four more reach level 5.
    for (int i = 0; i < 4; ++i)
        tables.Upgradable().Upgrade();              // level 5: 8
    Room(104).Content().GetItem(1)->Level().Set(5); // 6
    Room(104).Content().GetItem(2)->Level().Set(5); // 7
    // 8 + 6 + 7 points. A level's points replace those of the level before: adding them up would
    // give more than 21.
    EXPECT_DOUBLE_EQ(satisfaction.Value(), 21.0 / 60);
}

TEST_F(Prison, NoPlacesOrNoNeedsMeanFullSatisfaction) {
    auto source = WorldStateTests::MapSource::FromFolder(WorldStateTests::FixturePackRoot());
    source.Assets.at("Game/Prison/PrisonConfig")["PrisonerNeeds"] = nlohmann::json::array();
    // Must come before Load, which builds the state from this pack.
    pack = std::make_shared<const ContentPack>(ContentPack::Load(source));
    Load();
    EXPECT_DOUBLE_EQ(PrisonState().PrisonerNeeds().Satisfaction().Value(), 1.0);

    Prisonable::PrisonerNeed need(1, Game::Improved::Data::ImprovedBonusType::Food, 10);
    // No points needed would mean dividing by zero; the need counts as fully met instead.
    need.TargetPoints().Set(0);
    EXPECT_DOUBLE_EQ(need.Satisfaction().Value(), 1.0);
}

// A block whose range does not read counts the cells the level gives it, so its prisoners are
// measured against real places (no places would mean full satisfaction and too much profit).
TEST_F(Prison, ABlockWithAnUnreadableRangeCountsTheLevelsCells) {
    auto source = WorldStateTests::MapSource::FromFolder(WorldStateTests::FixturePackRoot());
    // Spoils the range of the block that normally reads 301-305, so the numbers below can be
    // compared with the usual ones.
    source.Assets.at("Game/Prison/PrisonConfig")["Sectors"][0]["Blocks"][0]["CellIds"] = "301-3x5";
    pack = std::make_shared<const ContentPack>(ContentPack::Load(source));
    Load();
    auto& block = *PrisonState().GetItem(1)->GetItem(1);
    EXPECT_FALSE(block.HasCellRange());
    EXPECT_EQ(block.PlaceCounter().Value(), 0);
    block.UseLevelCells({301, 302, 303, 304, 305}); // 301-303 open
    // The list holds all five cells, closed ones included; the places count the three open ones.
    EXPECT_EQ(block.CellRoomIds().size(), 5u);
    EXPECT_EQ(PrisonState().PlaceCounter().Value(), 6);
    EXPECT_DOUBLE_EQ(PrisonState().PrisonerNeeds().Satisfaction().Value(), 0.1); // as with 301-305
    // Cells handed over later are followed like configured ones: opening 304 adds its two places.
    Room(304).Improvement().Upgradable().Upgrade();
    EXPECT_EQ(PrisonState().PlaceCounter().Value(), 8);
    // If this second list were taken, two open cells would leave 4 places instead of 8.
    block.UseLevelCells({301, 302}); // once only
    EXPECT_EQ(PrisonState().PlaceCounter().Value(), 8);

    // A block whose range reads keeps it.
    auto& readable = *PrisonState().GetItem(2)->GetItem(2);
    ASSERT_TRUE(readable.HasCellRange());
    // A copy, since auto drops a reference; otherwise the comparison could be between the list and
    // itself.
    const auto ids = readable.CellRoomIds();
    readable.UseLevelCells({301});
    EXPECT_EQ(readable.CellRoomIds(), ids);
}

TEST_F(Prison, ProfitFollowsPrisonersSatisfactionPrestigeAndBoosters) {
    // Plain values in place of a loaded world, so each factor can be changed alone. They are
    // declared before the profit and so outlive it.
    Vorn::Common::Values::IntValue prestige(100);
    Vorn::Common::Values::IntValue prisoners(4);
    Vorn::Common::Values::DoubleValue satisfaction(0.5);
    Prisonable::PrisonersProfit profit(prestige, prisoners, satisfaction, 10, 0.5);
    EXPECT_DOUBLE_EQ(profit.BaseProfit().Value(), 30);
    EXPECT_DOUBLE_EQ(profit.Value(), 30 * 2.1);
    // Asks about 8 prisoners while 4 are present: twice the base, under the same prestige factor
    // of 2.1.
    EXPECT_DOUBLE_EQ(profit.GetProfitByPrisonerCount(8), 60 * 2.1);

    Vorn::Boosters::Booster doubled(2, true);
    profit.TotalProfitBoosters().MultiplyBoosterGroup().Add(doubled);
    EXPECT_DOUBLE_EQ(profit.Value(), 30 * 2.1 * 2);
    // An inactive booster stays in the group but no longer multiplies: 126 goes back to 63.
    doubled.SetActive(false);
    EXPECT_DOUBLE_EQ(profit.Value(), 30 * 2.1);
    // Taken out by hand because the booster is declared after the profit and is destroyed before
    // it.
    profit.TotalProfitBoosters().MultiplyBoosterGroup().Remove(doubled);
    prisoners.Set(0);
    EXPECT_DOUBLE_EQ(profit.Value(), 0);
}

TEST_F(Prison, GlobalBonusesTakeOnlyProfitBoosters) {
    Load();
    // Without prisoners the profit would be 0, and the comparisons below would hold whatever the
    // boosters did.
    PrisonState().GetItem(1)->SetVisitorCount(4);
    auto& profit = PrisonState().PrisonersProfit();
    const double before = profit.Value();
    ASSERT_GT(before, 0);
    Vorn::Boosters::Booster doubled(2, true);
    Vorn::Boosters::Booster extra(0.5, true);
    Game::Core::GlobalBonuses bonuses(*state);
    // A booster for another kind of bonus must leave the prisoners' profit as it was.
    bonuses.MultiplyBoosterDispatch(doubled, Game::Core::BonusType::ServiceProfit);
    EXPECT_DOUBLE_EQ(profit.Value(), before);
    bonuses.MultiplyBoosterDispatch(doubled, Game::Core::BonusType::Profit);
    EXPECT_DOUBLE_EQ(profit.Value(), before * 2);
    bonuses.FoldingBoosterDispatch(extra, Game::Core::BonusType::Profit);
    // The folding booster of 0.5 adds half on top of the doubling: 2 × 1.5 = 3.
    EXPECT_DOUBLE_EQ(profit.Value(), before * 3);
    EXPECT_DOUBLE_EQ(bonuses.ProfitBonus().Value(), 3);
}

} // namespace
