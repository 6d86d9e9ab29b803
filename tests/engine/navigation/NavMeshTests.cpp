/*
 * Builds meshes from flat rectangles and checks the paths, projections and samples they give, with
 * tolerances loose enough for the border kept free along walls. The path tests share a fixture of
 * two rooms, a corridor and an island out of reach; the others build their own meshes to check
 * refused floors and the cache folder. In the cache test the first mesh writes the file and sets
 * the reference path, and each later build of that floor must give the same path whether the file
 * is good or damaged.
 */
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using Engine::NavFloorPolygon;
using Engine::NavMesh;
using Engine::NavPath;
using Engine::NavPathStatus;
using Engine::Vector3;

namespace {

// Two 10x10 rooms joined by a 2 m wide corridor along z = 5, plus a separate island.
std::vector<NavFloorPolygon> TwoRoomsAndIsland() {
    return {NavFloorPolygon::Rectangle(0, 0, 10, 10), NavFloorPolygon::Rectangle(10, 4, 20, 6),
            NavFloorPolygon::Rectangle(20, 0, 30, 10), NavFloorPolygon::Rectangle(40, 0, 44, 4)};
}

// Leaves out y, so the checks do not depend on the height the mesh gives its corners.
float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(_mesh.Build(TwoRoomsAndIsland())); }
    NavMesh _mesh;
};

TEST_F(NavMeshTest, PathThroughCorridorBendsAtItsMouths) {
    NavPath path;
    ASSERT_TRUE(_mesh.CalculatePath({2, 0, 1}, {28, 0, 9}, path));
    EXPECT_EQ(path.Status, NavPathStatus::Complete);
    // The straight line misses the corridor at both mouths: it crosses x = 10 at z = 3.46, below
    // 4, and x = 20 at z = 6.54, above 6. So at least one corner must lie between the two ends.
    ASSERT_GE(path.Corners.size(), 3u);
    EXPECT_LT(FlatDistance(path.Corners.front(), {2, 0, 1}), 0.05f);
    EXPECT_LT(FlatDistance(path.Corners.back(), {28, 0, 9}), 0.05f);
    // Every corner between the rooms lies inside the corridor.
    for (const Vector3& c : path.Corners) {
        // Half a metre is left out at each mouth, because the bends themselves may sit right at
        // the corridor's edge.
        if (c.x > 10.5f && c.x < 19.5f) {
            EXPECT_GT(c.z, 4.0f);
            EXPECT_LT(c.z, 6.0f);
        }
    }
    EXPECT_GT(path.Length(), FlatDistance({2, 0, 1}, {28, 0, 9}));
}

TEST_F(NavMeshTest, EndsOffTheFloorAreProjectedOntoIt) {
    struct Case {
        const char* Name;
        Vector3 Target;
        Vector3 Expected;
    };
    // The expected places lie 0.3 m inside the wall, 10 - 0.3 = 9.7 and 6 - 0.3 = 5.7. The
    // tolerance of 0.35 just takes in the wall itself.
    const Case cases[] = {
        {"just outside a wall", {5, 0, 12}, {5, 0, 9.7f}},
        {"far outside", {5, 0, 60}, {5, 0, 9.7f}},
        {"inside a wall gap", {15, 0, 8}, {15, 0, 5.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NavPath path;
        ASSERT_TRUE(_mesh.CalculatePath({2, 0, 2}, c.Target, path));
        EXPECT_EQ(path.Status, NavPathStatus::Complete);
        EXPECT_LT(FlatDistance(path.Corners.back(), c.Expected), 0.35f);
        Vector3 hit;
        // The projection has to agree with the path's last corner, as both answer where an
        // off-floor point belongs.
        ASSERT_TRUE(_mesh.ProjectOnMesh(c.Target, hit));
        EXPECT_LT(FlatDistance(hit, c.Expected), 0.35f);
    }
}

TEST_F(NavMeshTest, UnreachableTargetGivesPartialPathToNearestReachablePlace) {
    NavPath path;
    // A partial path still returns true, so a caller must read the status to learn that the target
    // was not reached.
    ASSERT_TRUE(_mesh.CalculatePath({2, 0, 2}, {42, 0, 2}, path));
    EXPECT_EQ(path.Status, NavPathStatus::Partial);
    // The reachable place nearest the island is the far wall of the second room.
    EXPECT_GT(path.Corners.back().x, 29.0f);
}

TEST_F(NavMeshTest, SamplePositionRespectsItsRadius) {
    Vector3 hit;
    // This point is 0.5 m past the wall, well within 1.5 m of walkable floor. The next is 4 m past
    // it, with a radius of only 1 m.
    EXPECT_TRUE(_mesh.SamplePosition({5, 0, 10.5f}, 1.5f, hit));
    EXPECT_FALSE(_mesh.SamplePosition({5, 0, 14}, 1.0f, hit));
    EXPECT_GT(_mesh.PolygonCount(), 0u);
    EXPECT_EQ(_mesh.DebugPolygons().size(), _mesh.PolygonCount());
}

TEST(NavMeshBuildTest, NothingWalkableIsLoggedAndRefused) {
    struct Case {
        const char* Name;
        std::vector<NavFloorPolygon> Floor;
        const char* Message;
    };
    // Two points enclose no area and count as no floor at all. The 0.3 m strip does have an area,
    // so it is refused with a message of its own.
    const Case cases[] = {
        {"empty", {}, "No walkable floor"},
        {"degenerate", {{{{0, 0, 0}, {1, 0, 1}}}}, "No walkable floor"},
        {"too narrow", {NavFloorPolygon::Rectangle(0, 0, 10, 0.3f)}, "too narrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh capture for each case keeps the message of an earlier one from satisfying the
        // check.
        Engine::Log::Capture capture;
        NavMesh mesh;
        EXPECT_FALSE(mesh.Build(c.Floor));
        EXPECT_FALSE(mesh.IsBuilt());
        EXPECT_TRUE(capture.Contains(c.Message));
        NavPath path;
        // Asking an unbuilt mesh is allowed: it returns false and marks the path Invalid.
        EXPECT_FALSE(mesh.CalculatePath({}, {1, 0, 1}, path));
        EXPECT_EQ(path.Status, NavPathStatus::Invalid);
    }
}

// The packed mesh kept in a folder: read back at the next build of the same floor, built again when
// the file is damaged, and dropped for a mesh of another floor.
TEST(NavMeshCacheTest, ReadsBackTheSameMeshAndRebuildsADamagedOne) {
    namespace fs = std::filesystem;
    // The process id keeps test runs in parallel apart, and clearing the folder first removes what
    // an earlier run with the same id may have left.
    const fs::path folder = fs::temp_directory_path() / ("iw-navcache-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const auto floor = TwoRoomsAndIsland();
    NavPath built;
    NavMesh first;
    ASSERT_TRUE(first.BuildCached(floor, {}, folder.string()));
    ASSERT_TRUE(first.CalculatePath({2, 0, 1}, {28, 0, 9}, built));
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    // The rest of the test damages and measures files[0], so it must be the one and only cache
    // file.
    ASSERT_EQ(files.size(), 1u);
    const auto size = fs::file_size(files[0]);

    // Run after each damage as well, so the size check also proves that the file was written anew:
    // one cut to a third must be back at full length. Each case therefore starts from a good file.
    // The corners are compared exactly, as reading back and rebuilding must give the same mesh.
    const auto expectSameMesh = [&](const char* name) {
        SCOPED_TRACE(name);
        NavMesh again;
        ASSERT_TRUE(again.BuildCached(floor, {}, folder.string()));
        EXPECT_EQ(again.PolygonCount(), first.PolygonCount());
        NavPath path;
        ASSERT_TRUE(again.CalculatePath({2, 0, 1}, {28, 0, 9}, path));
        EXPECT_EQ(path.Corners, built.Corners);
        EXPECT_EQ(fs::file_size(files[0]), size); // a whole, good file stays in the cache
    };
    {
        Engine::Log::Capture log;
        expectSameMesh("read back");
        // A good file is read without a warning; the damaged ones below must leave a message.
        EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 0u);
    }
    const auto damage = [&](auto change) {
        // Opening for both reading and writing keeps the old contents, where writing alone would
        // empty the file. The stream closes as the lambda returns, so the change is on disk before
        // the next build reads it.
        std::fstream file(files[0], std::ios::in | std::ios::out | std::ios::binary);
        change(file);
    };
    struct Damage {
        const char* Name;
        std::function<void(std::fstream&)> Change;
    };
    const Damage cases[] = {
        {"a flipped byte",
         [&](std::fstream& f) {
             f.seekp(static_cast<std::streamoff>(size / 2));
             f.put('\x5a');
         }},
        {"cut short", [&](std::fstream&) { fs::resize_file(files[0], size / 3); }},
        {"garbage",
         [&](std::fstream& f) {
             f.seekp(0);
             f << "not a navigation mesh";
         }},
    };
    for (const Damage& c : cases) {
        damage(c.Change);
        Engine::Log::Capture log;
        expectSameMesh(c.Name);
        EXPECT_TRUE(log.Contains("damaged")) << c.Name;
    }
    // Another floor: its own file, and the old one goes.
    NavMesh other;
    ASSERT_TRUE(other.BuildCached({NavFloorPolygon::Rectangle(0, 0, 8, 8)}, {}, folder.string()));
    EXPECT_FALSE(fs::exists(files[0]));
    // Counts the folder's entries: the one left is the new floor's file, so the folder does not
    // grow with each change of floor.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
}

} // namespace
