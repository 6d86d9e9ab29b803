// A content pack that did not load whole never costs saved progress: the saved rooms, places, content,
// sectors and blocks it does not name are written back as they were saved, until the
// pack loads whole again; a whole pack still drops what it does not name.
#include "engine/log/Log.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>

using namespace Game::Core::World;
using WorldStateTests::MapSource;

namespace {

// Returns the first record with this id, or null. The pointer leads into the vector passed in, so
// it must not outlive that vector or a change to its size.
template <class Record> const Record* ById(const std::vector<Record>& records, int id) {
    for (const auto& r : records) {
        if (r.Id == id) {
            return &r;
        }
    }
    return nullptr;
}

// A played record written with the whole fixture pack, plus a room no pack names.
Data::WorldStateData PlayedRecord(const MapSource& whole) {
    MapSource source = whole;
    Data::WorldStateData record;
    {
        WorldState state({}, std::make_shared<const ContentPack>(ContentPack::Load(source)));
        // The record is copied out before the state is destroyed at the end of this block, and is
        // then edited as plain data.
        record = state.GetStateData();
    }
    for (auto& room : record.Business.Rooms.Content) {
        // Rooms, places and items get different levels, 1, 3 and 2, so a value restored to the
        // wrong kind of record would show.
        room.Improvement.Level = 1;
        for (auto& place : room.Service.Places) {
            place.Level = 3;
        }
        for (auto& item : room.Content.Content) {
            item.Level = 2;
        }
    }
    for (auto& sector : record.Business.Prison.Content) {
        sector.IsOpen = true;
        sector.VisitorCount = 4;
        for (auto& block : sector.Content) {
            block.IsOpen = true;
        }
    }
    Game::Core::World::Rooms::Data::RoomStateData gone;
    // Uses level 4 where the other rooms have 1, so the final level check would also notice if
    // this room survived a whole pack.
    gone.Id = 999;
    gone.Improvement = {999, 4};
    record.Business.Rooms.Content.push_back(gone);
    return record;
}

// Name doubles as the test's name, so it may hold just letters, digits and underscores.
struct Case {
    const char* Name;
    std::function<void(MapSource&)> Break;
};

// GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.Name;
}

class BrokenContent : public testing::TestWithParam<Case> {};

TEST_P(BrokenContent, KeepsWhatThePackNoLongerNamesAsSaved) {
    WorldStateTests::World world;
    const MapSource whole = MapSource::FromFolder(WorldStateTests::FixturePackRoot());
    const Data::WorldStateData saved = PlayedRecord(whole);
    MapSource broken = whole;
    GetParam().Break(broken);
    Engine::Log::Capture log;
    const auto pack = std::make_shared<const ContentPack>(ContentPack::Load(broken));
    // If Break left the pack whole, the checks below would test nothing, so the test stops here.
    ASSERT_FALSE(pack->IsWhole());
    Data::WorldStateData written;
    {
        // Loads the save with the broken pack and writes it straight back, the round trip in which
        // progress could be lost.
        WorldState state(saved, pack);
        written = state.GetStateData();
    }
    EXPECT_TRUE(log.Contains("saved items they would name are kept"));
    for (const auto& room : saved.Business.Rooms.Content) {
        const auto* kept = ById(written.Business.Rooms.Content, room.Id);
        ASSERT_NE(kept, nullptr) << "room " << room.Id;
        // Rooms the pack still names may be normalised by the state, so for them being present is
        // enough. Those it does not name, 999 among them, must come back equal in every compared
        // field.
        if (pack->FindRoom(room.Id) == nullptr) {
            EXPECT_EQ(*kept, room) << "room " << room.Id;
        }
    }
    for (const auto& sector : saved.Business.Prison.Content) {
        const auto* kept = ById(written.Business.Prison.Content, sector.Id);
        ASSERT_NE(kept, nullptr) << "sector " << sector.Id;
        for (const auto& block : sector.Content) {
            EXPECT_NE(ById(kept->Content, block.Id), nullptr) << "block " << block.Id;
        }
    }
    // Once the pack loads whole again, the progress is back.
    MapSource again = whole;
    // Starts from what the broken run wrote, not from the first save, so a loss in that step would
    // appear here.
    WorldState restored(written, std::make_shared<const ContentPack>(ContentPack::Load(again)));
    const Data::WorldStateData after = restored.GetStateData();
    for (const auto& room : after.Business.Rooms.Content) {
        EXPECT_EQ(room.Improvement.Level, 1) << "room " << room.Id;
    }
    for (const auto& sector : after.Business.Prison.Content) {
        EXPECT_TRUE(sector.IsOpen) << "sector " << sector.Id;
    }
    EXPECT_EQ(ById(after.Business.Rooms.Content, 999), nullptr); // a whole pack drops what it does not name
}

// Half of a JSON object's text lacks its closing brace, so it cannot be parsed. This imitates a
// file whose writing was cut off.
std::string Truncated(const nlohmann::json& asset) {
    const std::string text = asset.dump(1);
    return text.substr(0, text.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Pack, BrokenContent,
    testing::Values(Case{"RoomFileDeleted", [](MapSource& s) { s.Assets.erase("Game/Rooms/303"); }},
                    Case{"RoomFileTruncated",
                         [](MapSource& s) {
                             // The shortened text goes into Raw and the parsed asset is erased
                             // afterwards. The order matters, because Truncated reads that asset.
                             s.Raw["Game/Rooms/102"] = Truncated(s.Assets.at("Game/Rooms/102"));
                             s.Assets.erase("Game/Rooms/102");
                         }},
                    Case{"PrisonConfigTruncated",
                         [](MapSource& s) {
                             // Losing this one asset removes all sectors and blocks at once, while
                             // the room assets stay readable.
                             s.Raw["Game/Prison/PrisonConfig"] =
                                 Truncated(s.Assets.at("Game/Prison/PrisonConfig"));
                             s.Assets.erase("Game/Prison/PrisonConfig");
                         }},
                    Case{"SectorsNull",
                         [](MapSource& s) { s.Assets.at("Game/Prison/PrisonConfig")["Sectors"] = nullptr; }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

} // namespace
