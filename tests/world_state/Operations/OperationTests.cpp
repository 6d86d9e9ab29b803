// The game's operations with no window open: every refusal once, in the order a player meets them,
// and the paths that succeed (what is paid, what changes).
#include "framework/Currencies/DoubleCurrency.h"
#include "framework/Currencies/IntCurrency.h"
#include "framework/Increments/Level.h"
#include "framework/Values/IntValue.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Operations/BuildHurry.h"
#include "world_state/Operations/Construction.h"
#include "world_state/Operations/ImprovementUpgrade.h"
#include "world_state/Operations/LevelUpgrade.h"
#include "world_state/Operations/OfflineCollection.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/UtilityService.h"
#include "world_state/Support/Fixtures.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace Game::Core::World;
using Game::Operations::OperationAnswer;
using Game::Operations::Refusal;

namespace {

// Runs the game's paid operations against a loaded world, with currencies, prestige and utilities
// that the tests set by hand. Load builds the state and the operations that work on it; a table
// then provokes each refusal and checks that nothing was paid or changed. The remaining tests
// follow successful purchases through price, payment and effect, including timers that run out as
// the world is stepped. The balances belong to the fixture and not to the state, so they outlive a
// second Load within one test.
class FakeUtility final : public Utilities::IUtilities {
public:
    bool IsEnough(int) const override { return Enough; }
    // One switch for whatever amount is asked, so a test can cause a shortage without working out
    // real consumption.
    bool Enough = true;
};

// Room 104 is closed (100 to build, 60 s); its first piece is at level 2 of 5 and needs 2 energy and
// 1 water per level here. Room 101 is open; sector 2 wants prestige 5.
class Operations : public testing::Test {
public: // the refusal table reaches in from free functions
    WorldStateTests::World world;
    Vorn::Common::Currency::DoubleCurrency money{1000};
    Vorn::Common::Currency::IntCurrency gems{100};
    Vorn::Common::Values::IntValue prestige{8};
    FakeUtility energy, water;
    // The state is declared before the operations made from it. Members are destroyed in reverse
    // order, so the operations go first, while the rooms and currencies they were given still
    // exist.
    std::unique_ptr<WorldState> state;
    std::unique_ptr<Game::Operations::ImprovementUpgrade> upgrade;
    std::unique_ptr<Game::Operations::Construction> construction;
    Game::Operations::BuildHurry hurry{gems};

    // Builds a fresh world from the fixture folder. The optional edit runs after the energy and
    // water needs are put in, so it can change those too, and before the pack is parsed, after
    // which it would have no effect.
    void Load(const std::function<void(WorldStateTests::MapSource&)>& edit = {}) {
        // Read again on every call, so an edit made for one case does not leak into the next.
        auto source = WorldStateTests::MapSource::FromFolder(WorldStateTests::FixturePackRoot());
        auto& piece = source.Assets["Game/Rooms/104"]["Content"][0];
        piece["IncreaseEnergy"] = 2;
        piece["IncreaseWater"] = 1;
        if (edit) {
            edit(source);
        }
        // Replacing the state destroys the old one, so the operations below must be made again:
        // construction was given the old state's rooms.
        state = std::make_unique<WorldState>(Data::WorldStateData{},
                                             std::make_shared<const ContentPack>(ContentPack::Load(source)));
        upgrade = std::make_unique<Game::Operations::ImprovementUpgrade>(money, &energy, &water);
        construction =
            std::make_unique<Game::Operations::Construction>(money, prestige, state->Business().Rooms());
    }
    Rooms::RoomState& Room(int id) { return *state->Business().Rooms().GetItem(id); }
    Game::Improved::ImprovedState& Piece() { return *Room(104).Content().GetItem(1); }
    Prisonable::PrisonSectorState& Sector(int id) { return *state->Business().Prison().GetItem(id); }
};

// One row of the refusal table. Edit changes the content before loading and may be empty; Arrange
// sets up the loaded world; Act tries the operation. Arrange and Act are called unchecked, so both
// must be filled.
struct RefusalCase {
    const char* Name;
    std::function<void(WorldStateTests::MapSource&)> Edit;
    std::function<void(Operations&)> Arrange;
    std::function<OperationAnswer(Operations&)> Act;
    Refusal Expected;
};

OperationAnswer UpgradePiece(Operations& t) {
    return t.upgrade->Execute(t.Piece());
}
OperationAnswer BuildRoom104(Operations& t) {
    return t.construction->Build(t.Room(104));
}
OperationAnswer FinishRoom104(Operations& t) {
    return t.hurry.FinishWithGems(t.Room(104).OpenTimer());
}

TEST_F(Operations, EachRefusalChangesNothingAndSaysWhy) {
    // Stands in where there is nothing to arrange: calling an empty std::function would throw.
    const auto none = [](Operations&) {};
    const RefusalCase cases[] = {
        {"maximum level",
         {},
         [](Operations& t) { t.Piece().Level().Set(5); },
         UpgradePiece,
         Refusal::MaximumLevel},
        {"energy", {}, [](Operations& t) { t.energy.Enough = false; }, UpgradePiece, Refusal::Energy},
        {"water", {}, [](Operations& t) { t.water.Enough = false; }, UpgradePiece, Refusal::Water},
        {"price", {}, [](Operations& t) { t.money.Set(1); }, UpgradePiece, Refusal::Price},
        {"prestige",
         {},
         [](Operations& t) { t.prestige.Set(4); },
         [](Operations& t) { return t.construction->Build(t.Sector(2)); },
         Refusal::Prestige},
        {"required room",
         [](WorldStateTests::MapSource& s) { s.Assets["Game/Rooms/104"]["RequiredRoomId"] = 304; }, none,
         BuildRoom104, Refusal::RequiredRoom},
        {"already open",
         {},
         none,
         [](Operations& t) { return t.construction->Build(t.Room(101)); },
         Refusal::AlreadyOpen},
        // Started elsewhere (a saved building): nothing is paid again.
        {"already building",
         {},
         [](Operations& t) { t.Room(104).Build(); },
         BuildRoom104,
         Refusal::AlreadyBuilding},
        {"not building", {}, none, FinishRoom104, Refusal::NotBuilding},
        // 60 s at 7.2 s a gem: 8 gems.
        {"no gems",
         {},
         [](Operations& t) {
             t.Room(104).Build();
             // One gem short of the price, so the refusal is tested right at its edge.
             t.gems.Set(7);
         },
         FinishRoom104,
         Refusal::NoGems},
    };
    for (const RefusalCase& c : cases) {
        Load(c.Edit);
        c.Arrange(*this);
        // Taken after Arrange, so what the case itself sets up, such as money lowered to 1, is not
        // mistaken for a payment.
        const double moneyBefore = money.Value();
        const int gemsBefore = gems.Value();
        const int levelBefore = Piece().CurrentLevel();
        const OperationAnswer answer = c.Act(*this);
        EXPECT_EQ(answer.Reason, c.Expected)
            << c.Name << ": " << Game::Operations::RefusalName(answer.Reason);
        EXPECT_FALSE(answer.Allowed()) << c.Name;
        EXPECT_EQ(money.Value(), moneyBefore) << c.Name;
        EXPECT_EQ(gems.Value(), gemsBefore) << c.Name;
        EXPECT_EQ(Piece().CurrentLevel(), levelBefore) << c.Name;
        // Holds for the case about an open room too, since that one acts on room 101. For a room
        // already building it shows that the refused purchase did not finish the work.
        EXPECT_FALSE(Room(104).IsOpen()) << c.Name;
        // Load renews the state but not these values. Without the reset, a shortage left by one
        // case could decide the answer of the next.
        money.Set(1000);
        gems.Set(100);
        prestige.Set(8);
        energy.Enough = water.Enough = true;
    }
}

TEST_F(Operations, TheQueryAnswersWhatTheExecuteThenDoes) {
    Load();
    // Read before Execute, which takes the piece from level 2 to 3; the answer must carry the
    // price that was paid, not that of the level after it.
    const double price = Piece().Upgradable().UpgradePrice().Value();
    const OperationAnswer asked = upgrade->Query(Piece());
    EXPECT_TRUE(asked.Allowed());
    EXPECT_DOUBLE_EQ(asked.Price, price);
    const OperationAnswer done = upgrade->Execute(Piece());
    EXPECT_TRUE(done.Allowed());
    EXPECT_DOUBLE_EQ(done.Price, price);
    EXPECT_EQ(Piece().CurrentLevel(), 3);
    EXPECT_DOUBLE_EQ(money.Value(), 1000 - price);
    // A refusal the query gives is the execute's too.
    money.Set(0);
    // Query comes first and Execute second on the same empty balance, so both answers describe the
    // same situation.
    EXPECT_EQ(upgrade->Query(Piece()).Reason, Refusal::Price);
    EXPECT_EQ(upgrade->Execute(Piece()).Reason, Refusal::Price);
}

TEST_F(Operations, BuildingPaysOnceStartsTheTimerAndOpensWhenItEnds) {
    Load();
    const OperationAnswer built = construction->Build(Room(104));
    EXPECT_TRUE(built.Allowed());
    EXPECT_DOUBLE_EQ(built.Price, 100);
    EXPECT_DOUBLE_EQ(money.Value(), 900);
    EXPECT_TRUE(Room(104).OpenTimer().IsActive());
    EXPECT_EQ(construction->Build(Room(104)).Reason, Refusal::AlreadyBuilding);
    EXPECT_DOUBLE_EQ(money.Value(), 900); // a second purchase never pays again
    // One step more than the 60 s the room takes to build.
    world.Step(1.0, 61);
    EXPECT_TRUE(Room(104).IsOpen());
    EXPECT_EQ(construction->QueryBuild(Room(104)).Reason, Refusal::AlreadyOpen);

    // A block and a sector take the same path.
    EXPECT_TRUE(construction->Build(Sector(2)).Allowed());
    EXPECT_TRUE(Sector(2).OpenTimer().IsActive());
    EXPECT_EQ(construction->Build(Sector(2)).Reason, Refusal::AlreadyBuilding);
    // The block is accepted while its sector is still being built, so a block does not wait for
    // its sector to open.
    EXPECT_TRUE(construction->Build(*Sector(2).GetItem(2)).Allowed());
}

TEST_F(Operations, HurryingTakesMinutesOffOrFinishesForAGemPer7Point2SecondsLeft) {
    Load();
    ASSERT_TRUE(construction->Build(Room(104)).Allowed());
    auto& timer = Room(104).OpenTimer();
    EXPECT_EQ(hurry.QueryFinishWithGems(timer).Price, 8); // 60 / 7.2 = 8.3, truncated
    // Taking time off costs no gems: the balance checked below is short by the finishing price
    // alone. 60 less 55 leaves 5 s.
    EXPECT_TRUE(Game::Operations::BuildHurry::TakeTimeOff(timer, 55).Allowed());
    EXPECT_NEAR(timer.LeftTime(), 5, 1e-6);
    // 5 / 7.2 is 0.69, which truncates to 0 and is raised to 1.
    EXPECT_EQ(hurry.QueryFinishWithGems(timer).Price, 1); // never less than one gem
    const OperationAnswer finished = hurry.FinishWithGems(timer);
    EXPECT_TRUE(finished.Allowed());
    EXPECT_EQ(gems.Value(), 99);
    EXPECT_FALSE(timer.IsActive());
    // The room opens within the call itself; the world is not stepped here.
    EXPECT_TRUE(Room(104).IsOpen());
    EXPECT_EQ(Game::Operations::BuildHurry::TakeTimeOff(timer, 30).Reason, Refusal::NotBuilding);
}

TEST_F(Operations, OfflineEarningsPayTheChosenMultipleAndTheTripleCostsGems) {
    Load();
    Game::Operations::OfflineCollection offline(money, gems);
    // The balance is 100, so a price of 101 is the smallest whole price that must be refused.
    EXPECT_EQ(offline.QueryTriple(101).Reason, Refusal::NoGems);
    // Takes the gems and nothing else. The money comes from Take: 50 × 3 brings 1000 to 1150, so
    // the caller has to make both calls.
    EXPECT_TRUE(offline.PayTriple(10).Allowed());
    EXPECT_EQ(gems.Value(), 90);
    EXPECT_TRUE(offline.Take(50, 3).Allowed());
    EXPECT_DOUBLE_EQ(money.Value(), 1150);
    // NaN compares false with everything, so a check for negative amounts alone would let it
    // through, and adding it would turn the balance into NaN.
    EXPECT_FALSE(offline.Take(std::nan(""), 1).Allowed());
    EXPECT_FALSE(offline.Take(-5, 1).Allowed());
    EXPECT_DOUBLE_EQ(money.Value(), 1150);
}

TEST_F(Operations, ALevelUpgradeStopsAtTheMaximumAndAtAShortCurrency) {
    Vorn::Common::Upgrade::Level level(0, 2);
    Game::Operations::LevelUpgrade<std::int32_t> buy(gems);
    EXPECT_TRUE(buy.Execute(level, 60).Allowed());
    // 40 gems are left after the first purchase. The refused one must keep both them and the
    // level, or the next purchase at 40 could not succeed and end at level 2.
    EXPECT_EQ(buy.Execute(level, 60).Reason, Refusal::Price);
    EXPECT_TRUE(buy.Execute(level, 40).Allowed());
    EXPECT_EQ(level.Value(), 2);
    // A price of 0 can be paid even with no gems left, so the maximum level is the sole reason to
    // refuse.
    EXPECT_EQ(buy.Query(level, 0).Reason, Refusal::MaximumLevel);
    EXPECT_EQ(gems.Value(), 0);
}

} // namespace
