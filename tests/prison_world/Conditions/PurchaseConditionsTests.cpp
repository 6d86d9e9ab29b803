// The purchase conditions: enough energy or water for a unit's next level, and a required room open.
#include "engine/log/Log.h"
#include "prison_world/Conditions/OpenRoomCondition.h"
#include "prison_world/Conditions/ResourceCostsCondition.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Rooms/UtilityService.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace Game::Conditions;
using Game::Core::World::Rooms::RoomStateCollection;
using Game::Core::World::Rooms::Data::RoomConfig;
using Game::Improved::ImprovedState;
using Game::Improved::Data::ImprovedBonusType;
using Game::Improved::Data::ImprovedConfig;

// The first three upgrade values are the same for every unit here; only the level it starts at and
// the level it ends at vary. Costs and bonuses keep their defaults until a test sets them.
ImprovedConfig Unit(int id, int startLevel, int maximumLevel) {
    ImprovedConfig unit;
    unit.Id = id;
    unit.UpgradeLevelData = {0, 10, 1.5, startLevel, maximumLevel};
    return unit;
}

RoomConfig Room(int id, bool open, int requiredRoomId = RoomConfig::NoRequiredRoom) {
    RoomConfig room;
    room.Id = id;
    room.RequiredRoomId = requiredRoomId;
    // Being open is a matter of level: an open room starts at level 1 of 1, a closed one at 0 of
    // 1, so a single Upgrade on its improvement opens it.
    room.Improvement = Unit(1, open ? 1 : 0, 1);
    return room;
}

// A power room with one generator, and a consumer unit whose next level needs `increase` energy.
struct Building {
    Building() {
        RoomConfig power = Room(1, true);
        ImprovedConfig generator = Unit(1, 1, 1);
        generator.BonusType = ImprovedBonusType::Energy;
        generator.Bonus = 10;
        power.Content.push_back(generator);
        // With an empty list of saved states the rooms begin at the start levels of their configs:
        // 1 is open, 2 is closed, and 3 is closed and requires 2.
        rooms = std::make_unique<RoomStateCollection>(
            std::vector<Game::Core::World::Rooms::Data::RoomStateData>{},
            std::vector<RoomConfig>{power, Room(2, false), Room(3, false, 2)});
        // Built from the collection, so the rooms must exist first. As the later member it is also
        // destroyed before them.
        energy = std::make_unique<Game::Core::World::Utilities::BuildingEnergy>(*rooms);
    }
    std::unique_ptr<RoomStateCollection> rooms;
    std::unique_ptr<Game::Core::World::Utilities::BuildingEnergy> energy;
};

TEST(ResourceCostsCondition, TheNextLevelMustFitTheEnergyThatIsLeft) {
    Building building;
    // Taken from the building instead of written as a number, so the cases stay on the boundary if
    // the generation or the costs of the fixture change.
    const int spare =
        static_cast<int>(building.energy->Generation().Value()) - building.energy->Costs().Value();
    // With nothing spare the first case would ask for 0 and become the same as the last one, and
    // the exact fit would go untested.
    ASSERT_GT(spare, 0);
    struct Case {
        int Increase, Level, MaximumLevel;
        bool Correct;
        int Value;
    };
    // Needing exactly what is spare is still correct, one more is not. The same excess at level 3
    // of 3 is correct with value 0, because there is no next level to pay for; a unit that needs
    // nothing also shows 0.
    for (const Case c : {Case{spare, 1, 3, true, spare}, Case{spare + 1, 1, 3, false, spare + 1},
                         Case{spare + 1, 3, 3, true, 0}, Case{0, 1, 3, true, 0}}) {
        ImprovedConfig config = Unit(7, 0, c.MaximumLevel);
        config.IncreaseEnergy = c.Increase;
        // The level comes from the saved state, not from the config, whose start level is 0. Both
        // carry id 7.
        ImprovedState unit({7, c.Level}, config);
        ImprovedEnergyCostsCondition condition(*building.energy);
        condition.Set(&unit);
        EXPECT_EQ(condition.IsCorrect(), c.Correct) << c.Increase << " at level " << c.Level;
        EXPECT_EQ(condition.Value(), c.Value) << c.Increase << " at level " << c.Level;
    }
}

TEST(ResourceCostsCondition, ReachingTheMaximumLevelFreesThePurchase) {
    Building building;
    ImprovedConfig config = Unit(7, 0, 2);
    config.IncreaseWater = 1000;
    ImprovedState unit({7, 1}, config);
    // The condition's type decides which increase is read, here IncreaseWater, and the object
    // passed in decides what it is compared with, so an energy utility can stand in for a water
    // one.
    ImprovedWaterCostsCondition condition(*building.energy); // a utility with far too little
    std::vector<bool> changes;
    condition.CorrectChanged().Subscribe([&](bool correct) { changes.push_back(correct); });
    condition.Set(&unit);
    EXPECT_FALSE(condition.IsCorrect());
    EXPECT_EQ(condition.Value(), 1000);
    // From level 1 to 2 of 2 the need drops from 1000 to 0. Set is not called again: the condition
    // follows the unit's own level change and reports it.
    unit.Upgradable().Upgrade();
    EXPECT_TRUE(condition.IsCorrect());
    EXPECT_EQ(condition.Value(), 0);
    // One entry only, although the subscription was made before Set: taking on a unit that does
    // not fit was not reported as a change.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    condition.Set(nullptr); // watching nothing: nothing is needed
    EXPECT_TRUE(condition.IsCorrect());
    // With no unit set, the condition counts as correct but refuses to be activated, and callers
    // have to expect the exception.
    EXPECT_THROW(condition.SetActive(true), std::logic_error);
    EXPECT_TRUE(EmptyResourceCostsCondition().IsCorrect());
}

TEST(OpenRoomCondition, NoRoomOrAnOpenRoomIsCorrectAClosedOneWhenItOpens) {
    Building building;
    OpenRoomCondition condition(*building.rooms);
    condition.Set(OpenRoomCondition::NoRoom);
    EXPECT_TRUE(condition.IsCorrect());
    condition.Set(1);
    EXPECT_TRUE(condition.IsCorrect());
    condition.Set(42); // no such room: nothing can be required of it
    EXPECT_TRUE(condition.IsCorrect());

    condition.Set(2);
    EXPECT_FALSE(condition.IsCorrect());
    int fired = 0;
    // Subscribed after Set(2), so the counter sees only what the opening of the room causes, which
    // must be a single event.
    condition.CorrectChanged().Subscribe([&](bool) { ++fired; });
    building.rooms->GetItem(2)->Improvement().Upgradable().Upgrade();
    ASSERT_TRUE(building.rooms->GetItem(2)->IsOpen());
    EXPECT_TRUE(condition.IsCorrect());
    EXPECT_EQ(fired, 1);

    OpenRoomCondition cleared(*building.rooms);
    cleared.Set(3);
    // Clear is not the same as Set(NoRoom): it stops the watching but leaves the last result. The
    // condition was false for closed room 3 and stays false after that room opens.
    cleared.Clear();
    building.rooms->GetItem(3)->Improvement().Upgradable().Upgrade();
    EXPECT_FALSE(cleared.IsCorrect());
}

// In a new game of the shipped content the dining room and the first cell of every block require no
// closed room, and every other requirement names a room that exists.
TEST(OpenRoomCondition, TheShippedDiningRoomAndEachBlocksFirstCellAreBuyableAtOnce) {
    // Started before the content is loaded, so the check at the end also covers warnings and
    // errors from the load.
    Engine::Log::Capture log;
    Game::Core::World::FolderContentSource source(IW_SOURCE_CONTENT_DIR);
    const auto pack = Game::Core::World::ContentPack::Load(source);
    RoomStateCollection rooms({}, pack.Rooms);
    std::vector<int> first = {102};
    for (const auto& sector : pack.Prison.Sectors) {
        for (const auto& block : sector.Blocks) {
            // The cell list is read up to its first dash: "303-305" gives 303. Without a dash find
            // returns npos and the whole text is converted; text that does not begin with a number
            // makes stoi throw.
            first.push_back(std::stoi(block.CellIds.substr(0, block.CellIds.find('-'))));
        }
    }
    // The dining room alone gives one entry, so this asks for at least two blocks and keeps the
    // loop from passing on almost no content.
    ASSERT_GT(first.size(), 2u);
    for (int id : first) {
        const RoomConfig* config = pack.FindRoom(id);
        ASSERT_NE(config, nullptr) << id;
        OpenRoomCondition condition(rooms);
        condition.Set(config->RequiredRoomId);
        EXPECT_TRUE(condition.IsCorrect()) << "room " << id;
    }
    for (const RoomConfig& room : pack.Rooms) {
        // Needed beside the condition itself, which treats an unknown room as correct: a
        // requirement with a mistyped id would pass IsCorrect and is caught only by this lookup.
        EXPECT_TRUE(room.RequiredRoomId == RoomConfig::NoRequiredRoom || rooms.GetItem(room.RequiredRoomId))
            << room.Id;
    }
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning) + log.Count(Engine::Log::Level::Error), 0u);
}

} // namespace
