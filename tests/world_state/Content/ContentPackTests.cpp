// Loading and checking configuration assets: each bad asset gives one message naming the asset
// and field, and a safe fallback.
#include "engine/log/Log.h"
#include "world_state/Support/Fixtures.h"

#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace Game::Core::World;
using nlohmann::json;
using WorldStateTests::MapSource;

namespace {

// One way to damage the fixture pack and what must follow. Break edits the in-memory source,
// Message is text the log must contain, and Fallback checks the value the loader used instead.
struct BadContentCase {
    const char* Name;
    std::function<void(MapSource&)> Break;
    const char* Message; // expected in the log, with the asset path and field
    std::function<void(const ContentPack&)> Fallback;
};

class BadContent : public testing::TestWithParam<BadContentCase> {};

TEST_P(BadContent, LogsOneMessageAndFallsBack) {
    const auto& c = GetParam();
    // Loaded from the folder anew for each case, so the damage done by one case cannot reach
    // another.
    auto source = MapSource::FromFolder(WorldStateTests::FixturePackRoot());
    {
        // The undamaged pack is loaded first under its own capture. The single message counted
        // later can then be put down to Break alone.
        Engine::Log::Capture clean;
        ContentPack::Load(source);
        ASSERT_EQ(clean.Count(Engine::Log::Level::Warning) + clean.Count(Engine::Log::Level::Error), 0u)
            << "the fixture pack itself must be clean";
    }
    // Runs after the clean load and before the second capture opens, so that capture sees the
    // messages of the damaged load and nothing earlier.
    c.Break(source);
    Engine::Log::Capture capture;
    const ContentPack pack = ContentPack::Load(source);
    EXPECT_TRUE(capture.Contains(c.Message)) << c.Name;
    // Exactly one: a fault must not be reported twice, nor set off further messages about fields
    // that depend on it.
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning) + capture.Count(Engine::Log::Level::Error), 1u);
    c.Fallback(pack);
}

// Returns a reference into the source, so that edits made through it change what Load reads. at
// throws for an unknown room instead of quietly adding an empty asset.
json& Room(MapSource& s, int id) {
    return s.Assets.at("Game/Rooms/" + std::to_string(id));
}
json& Prison(MapSource& s) {
    return s.Assets.at("Game/Prison/PrisonConfig");
}

// The fallback depends on the fault. A duplicate room or item is dropped, so 9 rooms remain; a
// mission naming something absent is dropped, leaving 2 of the 3 in its group; a bad number is
// replaced, as with prestige 1000 lowered to the reachable 65. The range "301-306" is reported yet
// kept as written.
INSTANTIATE_TEST_SUITE_P(
    Loader, BadContent,
    testing::Values(
        BadContentCase{"duplicate room id", [](MapSource& s) { s.Assets["Game/Rooms/999"] = Room(s, 104); },
                       "Game/Rooms/999: Id 104 is used by another room",
                       [](const ContentPack& p) { EXPECT_EQ(p.Rooms.size(), 9u); }},
        BadContentCase{"duplicate content id", [](MapSource& s) { Room(s, 103)["Content"][1]["Id"] = 1; },
                       "Game/Rooms/103: Content[1] has an Id 1 that is used twice",
                       [](const ContentPack& p) { EXPECT_EQ(p.FindRoom(103)->Content.size(), 1u); }},
        BadContentCase{
            "bad CellIds", [](MapSource& s) { Prison(s)["Sectors"][0]["Blocks"][0]["CellIds"] = "301to305"; },
            "Sectors[0].Blocks[0].CellIds \"301to305\" is not a range",
            [](const ContentPack& p) { EXPECT_TRUE(p.Prison.Sectors[0].Blocks[0].CellIds.empty()); }},
        BadContentCase{
            "cell with no room",
            [](MapSource& s) { Prison(s)["Sectors"][0]["Blocks"][0]["CellIds"] = "301-306"; },
            "names cell room 306, which is not configured",
            [](const ContentPack& p) { EXPECT_EQ(p.Prison.Sectors[0].Blocks[0].CellIds, "301-306"); }},
        BadContentCase{"sectors null", [](MapSource& s) { Prison(s)["Sectors"] = nullptr; },
                       "Game/Prison/PrisonConfig: Sectors is null",
                       [](const ContentPack& p) {
                           EXPECT_TRUE(p.Prison.Sectors.empty());
                           EXPECT_FALSE(p.IsWhole()); // saved sectors are then kept as saved
                       }},
        BadContentCase{"no prisoner need", [](MapSource& s) { Prison(s)["PrisonerNeeds"] = json::array(); },
                       "Game/Prison/PrisonConfig: PrisonerNeeds is empty",
                       [](const ContentPack& p) { EXPECT_TRUE(p.Prison.PrisonerNeeds.empty()); }},
        BadContentCase{
            "no schedule task",
            [](MapSource& s) { s.Assets.at("Game/Schedule/ScheduleConfig")["Tasks"] = json::array(); },
            "Game/Schedule/ScheduleConfig: Tasks is empty",
            [](const ContentPack& p) {
                // An empty list is replaced by a single task starting at 0, so the schedule still
                // has a task to run. The size is asserted first because the next line indexes the
                // list.
                ASSERT_EQ(p.Schedule.Tasks.size(), 1u);
                EXPECT_EQ(p.Schedule.Tasks[0].StartTime, 0);
            }},
        BadContentCase{"mission names a missing room",
                       [](MapSource& s) { s.Assets.at("Data/Missions/1/01")["RoomId"] = 777; },
                       "Data/Missions/1/01: RoomId 777 is not a configured room",
                       [](const ContentPack& p) { EXPECT_EQ(p.Missions[0].size(), 2u); }},
        BadContentCase{"mission names a missing content item",
                       [](MapSource& s) { s.Assets.at("Data/Missions/1/02")["TotalContentIds"] = 9; },
                       "Data/Missions/1/02: TotalContentIds 9 is not a content item of room 104",
                       [](const ContentPack& p) { EXPECT_EQ(p.Missions[0].size(), 2u); }},
        BadContentCase{
            "non-positive service time",
            [](MapSource& s) { Room(s, 102)["ServicePlaces"][1]["InteractTime"] = 0; },
            "Game/Rooms/102: ServicePlaces[1].InteractTime is not a positive service time",
            [](const ContentPack& p) { EXPECT_EQ(p.FindRoom(102)->ServicePlaces[1].InteractTime, 1.0); }},
        BadContentCase{"service time running out before the maximum level",
                       [](MapSource& s) { Room(s, 102)["ServicePlaces"][1]["IncreaseInteractTime"] = -10; },
                       "Game/Rooms/102: ServicePlaces[1].IncreaseInteractTime makes the service time reach 0",
                       [](const ContentPack& p) {
                           // Just the growth per level is reset to 0; the place then keeps its
                           // base service time at each level.
                           EXPECT_EQ(p.FindRoom(102)->ServicePlaces[1].IncreaseInteractTime, 0.0);
                       }},
        BadContentCase{"energy cost falling below 0 before the maximum level",
                       [](MapSource& s) {
                           // Must be a reference: a plain auto would copy the record and the edits
                           // would be lost.
                           auto& unit = Room(s, 102)["ServicePlaces"][1];
                           // A cost of 2 with a step of -5 is below 0 after one step, as 2 - 5 =
                           // -3. The maximum level of 10 leaves room for such steps.
                           unit["Energy"] = 2;
                           unit["IncreaseEnergy"] = -5;
                           unit["UpgradeLevelData"]["MaximumLevel"] = 10;
                       },
                       "Game/Rooms/102: ServicePlaces[1].IncreaseEnergy makes the cost fall below 0",
                       [](const ContentPack& p) {
                           // The base cost was valid and is kept. The step that would spoil it is
                           // the value that goes to 0.
                           EXPECT_EQ(p.FindRoom(102)->ServicePlaces[1].Energy, 2);
                           EXPECT_EQ(p.FindRoom(102)->ServicePlaces[1].IncreaseEnergy, 0);
                       }},
        BadContentCase{"negative water cost", [](MapSource& s) { Room(s, 104)["Content"][0]["Water"] = -3; },
                       "Game/Rooms/104: Content[0].Water is negative",
                       [](const ContentPack& p) { EXPECT_EQ(p.FindRoom(104)->Content[0].Water, 0); }},
        BadContentCase{
            "price coefficient not above 1",
            [](MapSource& s) { Room(s, 104)["Content"][0]["UpgradeLevelData"]["CoefPrice"] = 1.0; },
            "Game/Rooms/104: Content[0].UpgradeLevelData.CoefPrice is not above 1",
            [](const ContentPack& p) {
                // A coefficient of 1.0 would leave the price the same at each level, so 1.15 is
                // used in its place.
                EXPECT_EQ(p.FindRoom(104)->Content[0].UpgradeLevelData.CoefPrice, 1.15);
            }},
        BadContentCase{"unreachable prestige",
                       [](MapSource& s) { Prison(s)["Sectors"][1]["RequiredPrestige"] = 1000; },
                       "Sectors[1].RequiredPrestige 1000 is more prestige than the levels can reach (65)",
                       [](const ContentPack& p) { EXPECT_EQ(p.Prison.Sectors[1].RequiredPrestige, 65); }},
        BadContentCase{"asset that is not JSON",
                       [](MapSource& s) { s.Assets["Game/Rooms/999"] = json::array(); },
                       "Game/Rooms/999: the asset is not a JSON record",
                       [](const ContentPack& p) { EXPECT_EQ(p.Rooms.size(), 9u); }},
        BadContentCase{"field of the wrong type", [](MapSource& s) { Room(s, 104)["OpenTime"] = "soon"; },
                       "Game/Rooms/104: OpenTime is not a whole number",
                       [](const ContentPack& p) { EXPECT_EQ(p.FindRoom(104)->OpenTime, 0); }},
        BadContentCase{
            "required room that does not exist", [](MapSource& s) { Room(s, 103)["RequiredRoomId"] = 0; },
            "Game/Rooms/103: RequiredRoomId 0 names no other room (-1 requires none)",
            [](const ContentPack& p) {
                // Id 0 is not the mark for "none", which is -1, so it is read as a room that does
                // not exist and the requirement is removed.
                EXPECT_EQ(p.FindRoom(103)->RequiredRoomId, Rooms::Data::RoomConfig::NoRequiredRoom);
            }},
        BadContentCase{"payment windows that are no list of minutes",
                       [](MapSource& s) {
                           // Sets the whole asset, whether or not the fixture has one. The json
                           // library reads a list of name and value pairs as an object, here with
                           // two fields.
                           s.Assets["Game/Configs/PrisonWorldConfig"] =
                               json{{"AccrualMinutes", "hourly"}, {"NightMultiplier", 3}};
                       },
                       "Game/Configs/PrisonWorldConfig: AccrualMinutes is not a list of whole minutes",
                       [](const ContentPack& p) {
                           // The text "hourly" gives way to this default list, while the valid
                           // NightMultiplier beside it is still read. One bad field does not
                           // discard the rest of its asset.
                           EXPECT_EQ(p.PrisonWorld.AccrualMinutes, (std::vector<int>{0, 15, 30, 45, 60}));
                           EXPECT_EQ(p.PrisonWorld.NightMultiplier, 3);
                       }},
        BadContentCase{"missing prison asset",
                       [](MapSource& s) { s.Assets.erase("Game/Prison/PrisonConfig"); },
                       "Game/Prison/PrisonConfig: the asset is missing",
                       [](const ContentPack& p) { EXPECT_TRUE(p.Prison.Sectors.empty()); }}),
    [](const testing::TestParamInfo<BadContentCase>& info) {
        // GoogleTest accepts letters, digits and underscores in test names, so "bad CellIds"
        // becomes "bad_CellIds". Two case names must not become equal this way, since test names
        // have to be unique.
        std::string name = info.param.Name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for a negative char value.
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

TEST(CellIds, ParsesTwoDecimalIdsJoinedByAHyphen) {
    using Game::Core::World::Prisonable::Data::TryParseCellIds;
    // First and Last are compared just for the texts that parse; the zeros in the failing cases
    // are fillers.
    struct Case {
        const char* Text;
        bool Ok;
        int First, Last;
    };
    // Equal ends make a range of one, and a third part is ignored, so "301-310-9" gives 301 and
    // 310. Reversed ends, a missing hyphen, an empty side as in "-3", and a space before the
    // hyphen are refused.
    for (const Case& c :
         {Case{"301-310", true, 301, 310}, Case{"5-5", true, 5, 5}, Case{"301-310-9", true, 301, 310},
          Case{"310-301", false, 0, 0}, Case{"301", false, 0, 0}, Case{"-3", false, 0, 0},
          Case{"a-b", false, 0, 0}, Case{"", false, 0, 0}, Case{"3 -4", false, 0, 0}}) {
        int first = 0, last = 0;
        EXPECT_EQ(TryParseCellIds(c.Text, first, last), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(first, c.First);
            EXPECT_EQ(last, c.Last);
        }
    }
}

TEST(ContentPack, ReadsTheFixtureInRoomIdOrderWithMissionGroups) {
    const auto pack = WorldStateTests::FixturePack();
    // Asserted rather than expected, because front and back below are undefined on an empty list.
    ASSERT_EQ(pack->Rooms.size(), 9u);
    EXPECT_EQ(pack->Rooms.front().Id, 101);
    EXPECT_EQ(pack->Rooms.back().Id, 305);
    EXPECT_EQ(pack->Missions[0].size(), 3u);
    // Groups are indexed from 0, so this is the fourth one, which has no missions in the fixture
    // and loads as an empty list.
    EXPECT_TRUE(pack->Missions[3].empty());
    EXPECT_EQ(pack->Rewards.Get(Game::Purchasing::Reward::RewardType::SoftCurrency).MiniIcon, "money");
    EXPECT_EQ(pack->Rewards.Get(Game::Purchasing::Reward::RewardType::HardCurrency).MiniIcon, "");
    EXPECT_EQ(pack->Metrics.Get(Game::Improved::Data::ImprovedBonusType::Food).RoundUpTo, 0);
}

// A pack loaded on another thread (the start-up's worker) is handed in as pending: the first Current()
// waits for it and keeps it, and never loads the pack a second time.
TEST(ContentPack, CurrentWaitsForAPendingPackAndKeepsIt) {
    const auto fixture = WorldStateTests::FixturePack();
    std::promise<std::shared_ptr<const ContentPack>> loaded;
    // A shared_future can be copied into the lambda below and read more than once; a plain future
    // allows neither.
    std::shared_future<std::shared_ptr<const ContentPack>> ready = loaded.get_future().share();
    // The current pack is shared by the whole process, so one set by an earlier test is cleared
    // before the wait is tried.
    ContentPack::SetCurrent(nullptr);
    // SetPending must only store the function. Calling it here would block for good, as the worker
    // that supplies the value has not been started.
    ContentPack::SetPending([ready] { return ready.get(); });
    // A pending pack does not count as current until somebody has asked for it.
    EXPECT_FALSE(ContentPack::HasCurrent());
    std::thread worker([&] { loaded.set_value(fixture); });
    // Compares the shared pointers, so an equal pack loaded separately would fail. The call may
    // come before or after the worker sets the value; both orders must give the same result.
    EXPECT_EQ(ContentPack::Current(), fixture) << "the pending pack, not a load of the shipped one";
    // The worker uses loaded and fixture by reference, so it has to end before they go out of
    // scope.
    worker.join();
    EXPECT_EQ(ContentPack::Current(), fixture);

    // Leaves no current pack behind for the tests that follow.
    ContentPack::SetCurrent(nullptr);
}

} // namespace
