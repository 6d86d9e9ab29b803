/*
 * Reads level layouts from JSON text, checks how faulty input is reported and corrected, and
 * builds some of them into a live level. Broken references are logged by name and then dropped or
 * cleared, so the rest of the layout stays usable. One small layout is walked by visitors to show
 * that chained ways, a selector and its branches connect. A fixture then loads the shipped prison
 * once and checks its log, its cells and the reachability of its ways and rooms on a navigation
 * mesh.
 */
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/resources/Resources.h"
#include "movement/Level/LevelLayout.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"
#include "movement/Ways/StandartWay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

using namespace Game::Level;

namespace {

// A small layout with one broken reference of every kind.
constexpr const char* BrokenLayout = R"({
  "Name": "broken",
  "Floor": [{"Name": "hall", "Rect": [0, 0, 20, 4]}],
  "Points": [{"Id": "gate", "At": [1, 1]}],
  "Rooms": [{"Id": 7, "Kind": "QueueRoom", "Rect": [0, 5, 8, 12], "Doors": [[3, 4, 5, 5]],
             "Queues": [{"Id": "7/queue", "Points": [{"Id": "7/q0", "At": [4, 6]}]}]}],
  "Ways": [
    {"Id": "in", "Kind": "CachedAdvanced", "Points": [[2, 2], "7/q0", "nowhere"], "Next": {"Way": "lost", "Point": "gone"}},
    {"Id": "out", "Kind": "Standart", "Points": [[18, 2]]},
    {"Id": "empty", "Points": []}
  ],
  "WayGroups": [{"Id": "g", "Ways": ["out", "ghost"]}, {"Id": "hollow", "Ways": ["ghost"]}],
  "Selectors": [{"Id": "s", "In": "phantom", "Out": ["out"]}],
  "Prison": {"OutsidePoint": "moon", "OutsideWay": "in",
             "Sectors": [{"Id": 1, "InsideWay": "in", "Blocks": [{"Id": 1, "InsideWay": "out", "Cells": [7, 99], "Bathroom": 55}]},
                         {"Id": 2, "InsideWay": "vanished", "Blocks": []}]},
  "Patrols": [{"Way": "in", "Guards": [{"StartPoint": 9}]}, {"Way": "none"}],
  "VanRoads": [{"Id": "road", "Spline": [[-5, 0]], "Spawn": "gate"}]
})";

TEST(LevelLayoutTest, MissingRoomsWaysAndPointsAreNamedAndSkipped) {
    // Has to exist before ParseLevel runs, as the complaints are looked up in it afterwards.
    Engine::Log::Capture capture;
    std::optional<LevelLayout> level = ParseLevel(BrokenLayout, "broken");
    ASSERT_TRUE(level.has_value());
    // Each entry is part of one expected message; a fault corrected without a word would fail
    // here.
    for (const char* named :
         {"missing point 'nowhere'", "missing way 'lost'", "missing point 'gone'", "missing way 'ghost'",
          "missing way 'phantom'", "missing point 'moon'", "missing room 99", "missing room 55",
          "missing way 'vanished'", "missing way 'none'", "starts at point 9", "fewer than two points",
          "has no points"}) {
        EXPECT_TRUE(capture.Contains(named)) << named;
    }
    const WayLayout* in = level->FindWay("in");
    ASSERT_NE(in, nullptr);
    // The way lists three points: a bare position, a named room point and "nowhere".
    ASSERT_EQ(in->Points.size(), 2u); // the named room point resolved, the missing one dropped
    EXPECT_EQ(in->Points[1].Id, "7/q0");
    // A layout position has two numbers, and the second is z: "At": [4, 6] puts the point at z =
    // 6.
    EXPECT_FLOAT_EQ(in->Points[1].At.z, 6.0f);
    // A broken link to a next way is cleared, while the way itself stays.
    EXPECT_TRUE(in->NextWay.empty());
    EXPECT_EQ(level->FindWay("empty"), nullptr);
    // Group "g" loses "ghost" and keeps "out". "hollow" had nothing but "ghost", so it goes
    // entirely.
    ASSERT_EQ(level->WayGroups.size(), 1u);
    EXPECT_EQ(level->WayGroups[0].Ways, std::vector<std::string>{"out"});
    // The selector's own incoming way is missing, which costs the whole selector even though its
    // Out list is valid.
    EXPECT_TRUE(level->Selectors.empty());
    EXPECT_TRUE(level->Prison.OutsidePoint.empty());
    // Sector 2 goes because its inside way does not exist. Sector 1 stays, without cell 99 and
    // with the missing bathroom set to 0.
    ASSERT_EQ(level->Prison.Sectors.size(), 1u);
    EXPECT_EQ(level->Prison.Sectors[0].Blocks[0].Cells, std::vector<int>{7});
    EXPECT_EQ(level->Prison.Sectors[0].Blocks[0].Bathroom, 0);
    ASSERT_EQ(level->Patrols.size(), 1u);
    // Index 9 lies past the two points left in way "in", so the guard starts at the first.
    EXPECT_EQ(level->Patrols[0].Guards[0].StartPoint, 0);
    // One spline point makes no road, so the entry is dropped.
    EXPECT_TRUE(level->VanRoads.empty());

    // What is left builds and walks.
    Engine::Runtime runtime;
    LevelRoot* root = BuildLevel(runtime, *level);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->NavMesh().IsBuilt());
    EXPECT_NE(root->FindWay("in"), nullptr);
    EXPECT_NE(root->FindPoint("7/q0"), nullptr);
    runtime.StepFrame(1.0 / 60.0);
}

TEST(LevelLayoutTest, TextThatIsNoLayoutIsRefused) {
    // The first text is not JSON at all; the other two are valid JSON but not an object, and are
    // refused the same way.
    for (const char* text : {"{ not json", "[1, 2]", "42"}) {
        // A new capture for each text, so the count of one error belongs to that text alone.
        Engine::Log::Capture capture;
        EXPECT_FALSE(ParseLevel(text, "bad").has_value()) << text;
        EXPECT_EQ(capture.Count(Engine::Log::Level::Error), 1u) << text;
    }
    Engine::Log::Capture capture;
    EXPECT_FALSE(LoadLevel("Levels/NoSuchLevel").has_value());
}

TEST(LevelLayoutTest, ATooSmallCellSizeIsLoggedWithTheValueItCorrects) {
    for (const char* size : {"0", "-3", "0.001"}) {
        Engine::Log::Capture capture;
        // Navigation is the only section given, so a successful parse also shows that the others
        // may be absent.
        const std::string text = std::string(R"({"Navigation": {"CellSize": )") + size + "}}";
        const auto level = ParseLevel(text, "small");
        ASSERT_TRUE(level.has_value());
        EXPECT_FLOAT_EQ(level->Navigation.CellSize, 0.02f);
        // The message must quote the number as written, not the 0.02 that replaces it.
        EXPECT_TRUE(capture.Contains(std::string("Navigation.CellSize ") + size)) << size;
    }
}

TEST(LevelLayoutTest, ANumberPastAWholeNumbersRangeTakesTheFallback) {
    // 1e56 is a valid JSON number but far beyond an int. The room is kept and only its Id falls
    // back to 0.
    const auto level = ParseLevel(R"({"Rooms": [{"Id": 1e56, "Rect": [0, 0, 4, 4]}]})", "huge");
    ASSERT_TRUE(level.has_value());
    ASSERT_EQ(level->Rooms.size(), 1u);
    EXPECT_EQ(level->Rooms[0].Id, 0);
}

// Two rooms joined by a hall: a chained pair of ways, a selector into two branches, a group.
constexpr const char* SmallLayout = R"({
  "Floor": [{"Name": "hall", "Rect": [0, 0, 30, 4]}],
  "Points": [{"Id": "mid", "At": [15, 2]}],
  "Rooms": [{"Id": 1, "Rect": [0, 5, 8, 12], "Doors": [[3, 4, 5, 5]]},
            {"Id": 2, "Rect": [22, 5, 30, 12], "Doors": [[25, 4, 27, 5]]}],
  "Ways": [
    {"Id": "a", "Kind": "CachedAdvanced", "Points": [[4, 8], [4, 2]], "Next": {"Way": "b", "Point": "mid"}},
    {"Id": "b", "Kind": "Advanced", "Points": [[10, 2], "mid", [26, 2]]},
    {"Id": "left", "Kind": "Standart", "Points": [[26, 2], [24, 8]]},
    {"Id": "right", "Kind": "CachedStandart", "Points": [[26, 2], [28, 10]]}
  ],
  "WayGroups": [{"Id": "branches", "Kind": "WayGroup", "Ways": ["left", "right"]}],
  "Selectors": [{"Id": "fork", "Cached": true, "In": "b", "Out": ["left", "right"]}]
})";

TEST(LevelLayoutTest, BuiltWaysWalkAsLaidOut) {
    std::optional<LevelLayout> level = ParseLevel(SmallLayout, "small");
    ASSERT_TRUE(level.has_value());
    Engine::Runtime runtime;
    // Registered before the walkers are instantiated, since Instantiate finds them by this name.
    runtime.RegisterTemplate("Walker", [](Engine::GameObject& root) {
        root.AddComponent<Engine::NavMeshAgent>().SetSpeed(6.0f);
        root.AddComponent<Game::Visitors::Common::Visitor>();
        root.AddComponent<Game::Visitors::Common::VisitorMovement>();
    });
    BuildOptions options;
    options.Vans = false;
    LevelRoot* root = BuildLevel(runtime, *level, options);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->FindWay("branches"), nullptr); // a group is a way of its own
    std::set<std::string> ends;
    std::vector<Vorn::ScopedConnection> connections;
    for (const char* id : {"a", "b", "left", "right"}) {
        // id is captured by value because the loop variable is gone when the event fires; ends is
        // shared by reference and outlives the connections.
        connections.emplace_back(root->FindWay(id)->VisitorLeft().Subscribe(
            [&ends, id](Game::Visitors::Common::Visitor&) { ends.insert(id); }));
    }
    // Both branches must see a visitor leave, so a group is sent instead of one walker. They start
    // at (4, 9), inside room 1 and one unit from the first point of "a".
    for (int i = 0; i < 12; ++i) {
        Engine::GameObject* o = runtime.Instantiate("Walker", nullptr, {4, 0, 9});
        root->FindWay("a")->AddVisitor(*o->GetComponent<Game::Visitors::Common::Visitor>(), nullptr);
    }
    // Stops as soon as three ways have reported, or after 1200 frames of 1/30 s, which is 40
    // simulated seconds. The set is compared exactly, so an end reported by "a" would fail the
    // test too.
    for (int f = 0; f < 1200 && ends.size() < 3; ++f) {
        runtime.StepFrame(1.0 / 30.0);
    }
    // "a" hands on to "b" at its middle point; "b" fires its end into the fork, which sends the
    // visitors down both branches.
    EXPECT_EQ(ends, (std::set<std::string>{"b", "left", "right"}));
}

// The shipped prison
class ShippedLevelTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share one parsed level and must only read it.
    // The complaints are counted here because the capture ends with this function.
    static void SetUpTestSuite() {
        Engine::Log::Capture capture;
        _level = LoadLevel("Levels/Prison");
        _warnings = capture.Count(Engine::Log::Level::Warning) + capture.Count(Engine::Log::Level::Error);
    }
    static void TearDownTestSuite() { _level.reset(); }
    static inline std::optional<LevelLayout> _level;
    static inline std::size_t _warnings = 0;
};

TEST_F(ShippedLevelTest, HoldsEveryRoomAndCellOfTheContentWithoutComplaint) {
    ASSERT_TRUE(_level.has_value());
    EXPECT_EQ(_warnings, 0u);
    // Goes from the content to the layout: a room asset with no counterpart in the level fails,
    // named by its id.
    for (const Engine::TextAsset& asset : Engine::Resources::LoadAll("Game/Rooms")) {
        const int id = nlohmann::json::parse(asset.Text).at("Id").get<int>();
        EXPECT_NE(_level->FindRoom(id), nullptr) << "room " << id;
    }
    std::set<int> cells;
    for (const SectorLayout& sector : _level->Prison.Sectors) {
        for (const BlockLayout& block : sector.Blocks) {
            cells.insert(block.Cells.begin(), block.Cells.end());
            EXPECT_EQ(block.Cells.size(), 10u);
        }
    }
    // The set drops repeats, so these are 90 different ids. With 301 as the lowest and 390 as the
    // highest, that leaves no gap: 390 - 301 + 1 = 90.
    EXPECT_EQ(cells.size(), 90u);
    EXPECT_EQ(*cells.begin(), 301);
    EXPECT_EQ(*cells.rbegin(), 390);
    EXPECT_FALSE(_level->Prison.OutsideWay.empty());
    EXPECT_FALSE(_level->Patrols.empty());
    EXPECT_FALSE(_level->VanRoads.empty());
}

TEST_F(ShippedLevelTest, EveryWayAndRoomPointIsOnTheFloorAndEveryWayIsWalkable) {
    ASSERT_TRUE(_level.has_value());
    Engine::NavMesh mesh;
    // The mesh is built straight from the layout's floor, without a runtime or a built level.
    ASSERT_TRUE(mesh.Build(_level->WalkableFloor(), _level->Navigation));
    for (const WayLayout& way : _level->Ways) {
        for (std::size_t i = 0; i < way.Points.size(); ++i) {
            Engine::Vector3 hit;
            EXPECT_TRUE(mesh.SamplePosition(way.Points[i].At, 0.2f, hit)) << way.Id << " point " << i;
            // Each leg is checked from the previous point, so the first point has none. A path
            // must be found and also be complete, so one that stops short of the point fails.
            if (i > 0) {
                Engine::NavPath path;
                ASSERT_TRUE(mesh.CalculatePath(way.Points[i - 1].At, way.Points[i].At, path));
                EXPECT_EQ(path.Status, Engine::NavPathStatus::Complete) << way.Id << " to point " << i;
            }
        }
    }
    for (const RoomLayout& room : _level->Rooms) {
        Engine::NavPath path;
        // All rooms are tried from the same starting place, so together they prove that every
        // entrance can be reached from there.
        ASSERT_TRUE(mesh.CalculatePath({-38, 0, 2}, room.EntrancePoint.At, path));
        EXPECT_EQ(path.Status, Engine::NavPathStatus::Complete) << "room " << room.Id;
        for (const LayoutPoint& bed : room.BedPoints) {
            Engine::Vector3 hit;
            EXPECT_TRUE(mesh.SamplePosition(bed.At, 0.3f, hit)) << bed.Id;
        }
    }
}

} // namespace
