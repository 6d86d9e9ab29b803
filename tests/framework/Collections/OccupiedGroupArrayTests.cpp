/*
 * Checks points that carry an open and a busy flag, and a group that searches them. The flags fire
 * signals when they change. The group holds pointers to points owned elsewhere and reads their
 * flags at the time of each call: a free point must be open and not busy, an occupied one just
 * busy. Random searches use the shared game generator, seeded here for repeatable runs.
 */
#include "engine/random/Random.h"
#include "framework/Collections/OccupiedGroupArray.h"

#include <deque>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Vorn::Common::Occupied::Occupied;
using Vorn::Common::Occupied::OccupiedGroupArray;

// Lets a test set the flags from outside. The constructor sets them before anyone can subscribe,
// so the starting state is never seen as a change.
class Point final : public Occupied {
public:
    Point(bool open, bool busy) {
        SetIsOpen(open);
        SetIsBusy(busy);
    }
    void Open(bool open) { SetIsOpen(open); }
    void Busy(bool busy) { SetIsBusy(busy); }
};

TEST(OccupiedTest, FlagsFireOnlyOnAChange) {
    Point point(false, false);
    int open = 0;
    int busy = 0;
    auto a = point.OpenChanged().Subscribe([&](bool) { ++open; });
    auto b = point.BusyChanged().Subscribe([&](bool) { ++busy; });
    // Both flags start as false, so of these four calls just the first Open and the last Busy are
    // changes.
    point.Open(true);
    point.Open(true);
    point.Busy(false);
    point.Busy(true);
    EXPECT_EQ(open, 1);
    EXPECT_EQ(busy, 1);
    a.Disconnect();
    b.Disconnect();
}

TEST(OccupiedGroupArrayTest, RandomFreePointFindsTheOnlyFreeOneOrNone) {
    struct Case {
        const char* Name;
        std::vector<std::pair<bool, bool>> Points; // open, busy
        int Expected;                              // index, -1 for none
    };
    const Case cases[] = {
        {"only the first free", {{true, false}, {true, true}, {false, false}}, 0},
        {"only the last free", {{true, true}, {false, false}, {true, false}}, 2},
        {"all busy", {{true, true}, {true, true}, {true, true}}, -1},
        {"free but closed", {{false, false}}, -1},
        {"empty", {}, -1},
    };
    for (const auto& c : cases) {
        // A deque does not move its elements when it grows at the end, so the pointers collected
        // below stay valid; a vector could reallocate and leave them dangling.
        std::deque<Point> storage;
        std::vector<Point*> points;
        for (auto [open, busy] : c.Points) {
            points.push_back(&storage.emplace_back(open, busy));
        }
        OccupiedGroupArray<Point> group(points);
        for (std::uint64_t seed = 0; seed < 20; ++seed) { // every start index gets tried
            Engine::Random::Game().Seed(seed);
            // Starts as a non-null pointer, so the cases without a free point also check that the
            // search writes null.
            Point* found = reinterpret_cast<Point*>(&storage);
            // Where one point is free, it must be found from whichever index the search starts,
            // which means going on past the end and round to the front.
            const bool ok = group.TryGetRandomFreePoint(found);
            EXPECT_EQ(ok, c.Expected >= 0) << c.Name;
            EXPECT_EQ(found, c.Expected >= 0 ? points[static_cast<std::size_t>(c.Expected)] : nullptr)
                << c.Name;
        }
    }
}

TEST(OccupiedGroupArrayTest, OccupiedPointIsTheFirstBusyOneAndRandomPointCoversAll) {
    Point a(true, false), b(false, true), c(true, true);
    OccupiedGroupArray<Point> group({&a, &b, &c});
    Point* busy = nullptr;
    EXPECT_TRUE(group.TryGetOccupiedPoint(busy));
    EXPECT_EQ(busy, &b); // busy though closed, and before c

    b.Busy(false);
    c.Busy(false);
    // The group was built before these changes and still sees them, because it looks at the points
    // themselves and keeps no copy of the flags.
    EXPECT_FALSE(group.TryGetOccupiedPoint(busy));
    EXPECT_EQ(busy, nullptr);

    Engine::Random::Game().Seed(7);
    std::set<Point*> seen;
    for (int i = 0; i < 100; ++i) {
        // This draw ignores the flags: b is closed and must turn up as well. 100 draws over three
        // points leave ample room to see each one.
        seen.insert(group.GetRandomPoint());
    }
    EXPECT_EQ(seen, (std::set<Point*>{&a, &b, &c}));
    // An empty group has no index to draw, so it returns null.
    EXPECT_EQ(OccupiedGroupArray<Point>().GetRandomPoint(), nullptr);
}

} // namespace
