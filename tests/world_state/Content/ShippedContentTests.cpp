// The content pack the game ships: loads clean, is consistent, and a new game can buy something.
#include "engine/log/Log.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>
#include <set>

using namespace Game::Core::World;
using Game::Core::World::Rooms::Data::RoomConfig;
using Game::Improved::Data::ImprovedBonusType;

namespace {

// Reads the content folder named by a build-time macro and loads it anew on each call, so tests do
// not share a pack.
std::shared_ptr<const ContentPack> Shipped() {
    FolderContentSource source(IW_SOURCE_CONTENT_DIR);
    return std::make_shared<const ContentPack>(ContentPack::Load(source));
}

TEST(ShippedContent, LoadsWithoutAProblemAndMeetsTheDesign) {
    // Opened before the load, because it can count only what is logged while it exists.
    Engine::Log::Capture capture;
    const auto pack = Shipped();
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning) + capture.Count(Engine::Log::Level::Error), 0u);

    ASSERT_GE(pack->Prison.Sectors.size(), 2u);
    for (const auto& sector : pack->Prison.Sectors) {
        EXPECT_GE(sector.Blocks.size(), 2u) << "sector " << sector.Id;
    }
    for (int g = 0; g < MissionGroupCount; ++g) {
        EXPECT_GE(pack->Missions[g].size(), 10u) << "group " << g + 1;
    }
    // Gathers the bonus types offered by the items of all rooms. Each need listed further down
    // must appear here, or no room could satisfy it.
    std::set<ImprovedBonusType> met;
    bool energy = false, water = false, paidService = false;
    for (const auto& room : pack->Rooms) {
        for (const auto& item : room.Content) {
            met.insert(item.BonusType);
        }
        // The first item decides what kind of room this is. Rooms without content are passed over,
        // as front on an empty list is undefined.
        if (!room.Content.empty()) {
            const auto type = room.Content.front().BonusType;
            energy |= type == ImprovedBonusType::Energy;
            water |= type == ImprovedBonusType::Water;
            // Room 101 does not count here, so at least one other room must have service places
            // and earn from them.
            paidService |=
                type == ImprovedBonusType::ServiceProfit && room.Id != 101 && !room.ServicePlaces.empty();
        }
        EXPECT_TRUE(room.RequiredRoomId == RoomConfig::NoRequiredRoom ||
                    pack->FindRoom(room.RequiredRoomId) != nullptr)
            << room.Id;
    }
    for (auto need :
         {ImprovedBonusType::Food, ImprovedBonusType::Health, ImprovedBonusType::Mood,
          ImprovedBonusType::Hygiene, ImprovedBonusType::Security, ImprovedBonusType::Cleanliness}) {
        EXPECT_TRUE(met.contains(need)) << static_cast<int>(need);
    }
    EXPECT_TRUE(energy);
    EXPECT_TRUE(water);
    EXPECT_TRUE(paidService);
    std::set<Schedule::Data::ScheduleTaskType> tasks;
    for (const auto& task : pack->Schedule.Tasks) {
        tasks.insert(task.TaskType);
    }
    // A set drops repeats, so this counts distinct task types and not the number of tasks in the
    // day.
    EXPECT_EQ(tasks.size(), 5u);
    EXPECT_EQ(pack->Schedule.Tasks.front().StartTime, 0);
    EXPECT_LT(pack->Schedule.PrisonersRelease.ReleaseTimeStart,
              pack->Schedule.PrisonersRelease.ReleaseTimeEnd);
}

// The missions window shows one mission of each group side by side: no two may read the same.
TEST(ShippedContent, TheGroupsOpenWithMissionsThatReadDifferently) {
    const auto pack = Shipped();
    std::set<std::string> texts;
    for (int g = 0; g < MissionGroupCount; ++g) {
        // Stops the test before front is called on an empty group.
        ASSERT_FALSE(pack->Missions[g].empty());
        const auto& mission = pack->Missions[g].front();
        const RoomConfig* room = pack->FindRoom(mission.RoomId);
        // Joins the parts that make up a mission's wording. The bar keeps neighbouring parts
        // apart, so 1 and 23 do not read like 12 and 3. A room that is not found adds empty text.
        const std::string text = mission.Description + "|" + (room != nullptr ? room->Name : "") + "|" +
                                 std::to_string(mission.TotalContentIds) + "|" +
                                 std::to_string(mission.TargetProgress);
        // insert reports false in second when the same text came from an earlier group.
        EXPECT_TRUE(texts.insert(text).second) << "group " << g + 1 << " repeats " << text;
    }
}

TEST(ShippedContent, TheEnginesResourcesGiveTheSamePack) {
    ResourcesContentSource resources;
    Engine::Log::Capture capture;
    const auto pack = ContentPack::Load(resources);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning) + capture.Count(Engine::Log::Level::Error), 0u);
    const auto folder = Shipped();
    // The loop below uses one index for both lists, so differing sizes must end the test here.
    ASSERT_EQ(pack.Rooms.size(), folder->Rooms.size());
    for (std::size_t i = 0; i < pack.Rooms.size(); ++i) {
        EXPECT_EQ(pack.Rooms[i].Id, folder->Rooms[i].Id);
    }
    for (int g = 0; g < MissionGroupCount; ++g) {
        EXPECT_EQ(pack.Missions[g].size(), folder->Missions[g].size());
    }
    EXPECT_EQ(pack.DailyMissions.Missions.size(), folder->DailyMissions.Missions.size());
    EXPECT_EQ(pack.Metrics._data.size(), folder->Metrics._data.size());
}

TEST(ShippedContent, ANewGameStartsPartlyOpenAndCanAffordItsFirstPurchase) {
    WorldStateTests::World world;
    // A default record stands for a player with no saved progress.
    WorldState state(Data::WorldStateData{}, Shipped());
    auto& business = state.Business();
    const auto& sector = *business.Prison().begin();
    EXPECT_TRUE(sector.IsOpen());
    const auto& block = *sector.begin();
    EXPECT_TRUE(block.IsOpen());
    int open = 0, closed = 0;
    for (auto& room : business.Rooms()) {
        // Cell rooms 301 to 310 must be a mix: some open so there are places for prisoners, some
        // closed so there is something left to build.
        if (room.Id() >= 301 && room.Id() <= 310) {
            (room.IsOpen() ? open : closed) += 1;
        }
    }
    EXPECT_GT(open, 0);
    EXPECT_GT(closed, 0);
    EXPECT_GT(business.Prison().PlaceCounter().Value(), 0);

    // Something a new game can buy now with the money it has: a room whose requirements are met.
    const double money = state.Currency().Money().Value();
    bool affordable = false;
    for (auto& room : business.Rooms()) {
        const auto& c = room.Config();
        // Null when nothing is required and also when the room is not found. The condition below
        // tells the two apart, and checks the pointer before using it.
        auto* required = c.RequiredRoomId != RoomConfig::NoRequiredRoom
                             ? business.Rooms().GetItem(c.RequiredRoomId)
                             : nullptr;
        if (!room.IsOpen() &&
            (c.RequiredRoomId == RoomConfig::NoRequiredRoom || (required && required->IsOpen())) &&
            c.RequiredPrestige <= business.Prestige().Value() &&
            state.Currency().Money().CheckSpend(c.OpenPrice)) {
            affordable = true;
            room.Build();
            // Runs one second longer than the building time. For an OpenTime of 10 that is 11 s,
            // so finishing exactly on the limit cannot fail the check.
            world.Step(1.0, c.OpenTime + 1);
            EXPECT_TRUE(room.IsOpen()) << "built within " << c.OpenTime << " s";
            // The first purchase must also be quick: a new player waits 30 s at most.
            EXPECT_LE(c.OpenTime, 30);
            // One purchase is enough. Going on would test rooms against money that has already
            // been spent.
            break;
        }
    }
    EXPECT_TRUE(affordable) << "with " << money;
}

} // namespace
