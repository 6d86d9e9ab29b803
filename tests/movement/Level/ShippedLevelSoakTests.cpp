// Many visitors walking random ways of the shipped prison: nobody gets stuck.
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "movement/Level/LevelLayout.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"
#include "movement/Ways/VisitorMoveToPoint.h"
#include "movement/Ways/Way.h"

#include <cmath>
#include <gtest/gtest.h>
#include <unordered_map>

using namespace Game::Level;
using Game::Visitors::Common::Visitor;

namespace {

// Runs one seeded simulation and judges it by per-visitor records: the handlers and the frame loop
// fill them in, and the checks at the end read the worst stall and the sum of stops.
TEST(ShippedLevelSoakTest, FiveHundredVisitorsOnRandomWaysNeverStallForLong) {
    constexpr int VisitorCount = 500;
    constexpr double Step = 1.0 / 30.0;
    constexpr double GameMinutes = 30.0;
    constexpr double RealSeconds = GameMinutes; // the world clock runs a game minute per real second
    constexpr double MaxStallSeconds = 3.0;

    std::optional<LevelLayout> layout = LoadLevel("Levels/Prison");
    ASSERT_TRUE(layout.has_value());
    Engine::Random::SeedAll(2024);
    Engine::Runtime runtime;
    BuildOptions options;
    options.Vans = false;
    LevelRoot* level = BuildLevel(runtime, *layout, options);
    ASSERT_NE(level, nullptr);
    std::vector<Game::Ways::Way*> ways;
    for (const auto& [id, way] : level->AllWays()) {
        ways.push_back(way);
    }
    ASSERT_FALSE(ways.empty());
    // Needs a non-empty list, which the assertion above ensures. The list size is passed as the
    // upper bound, so the index stays valid because Range leaves that bound out.
    auto randomWay = [&] {
        return ways[static_cast<std::size_t>(Engine::Random::Game().Range(0, static_cast<int>(ways.size())))];
    };

    struct Progress {
        Engine::Vector3 Last;
        double LastProgressAt = 0;
        double LongestStall = 0;
        int Arrivals = 0;
    };
    // Declared before the connections, so on leaving the test the connections go first and no
    // handler outlives the records it writes to.
    std::unordered_map<Visitor*, Progress> progress;
    std::vector<Vorn::ScopedConnection> connections;
    double now = 0;
    // A visitor done with a way goes on to another one at random.
    for (Game::Ways::Way* way : ways) {
        connections.emplace_back(
            way->VisitorLeft().Subscribe([&](Visitor& v) { randomWay()->AddVisitor(v, nullptr); }));
    }
    auto& pool = Engine::ObjectPool::Instance();
    for (int i = 0; i < VisitorCount; ++i) {
        Game::Ways::Way* way = randomWay();
        const Engine::GameObject* start = nullptr;
        try {
            start = &way->GetPoint(0);
        } catch (const std::logic_error&) {
            start = nullptr; // a group has no points of its own
        }
        Engine::GameObject* object = pool.Take(
            "Visitor", start != nullptr ? start->Position() : Engine::Vector3{-38, 0, 2}, 0, nullptr);
        ASSERT_NE(object, nullptr);
        Visitor* visitor = object->GetComponent<Visitor>();
        progress[visitor] = {object->Position(), 0, 0, 0};
        // Subscribed before the visitor joins its way, so a stop raised while joining counts too.
        // A stop restarts the stall time even if the visitor has hardly moved.
        connections.emplace_back(visitor->Movement().Stopped().Subscribe([&progress, &now](Visitor& v) {
            Progress& p = progress[&v];
            p.LastProgressAt = now;
            ++p.Arrivals;
        }));
        way->AddVisitor(*visitor, nullptr);
    }

    // 30 seconds in steps of 1/30 make 900 frames.
    const int frames = static_cast<int>(RealSeconds / Step);
    for (int f = 0; f < frames; ++f) {
        runtime.StepFrame(Step);
        now += Step;
        for (auto& [visitor, p] : progress) {
            const Engine::Vector3 at = visitor->GetGameObject().Position();
            // Compares with the last counted position, not the previous frame, so slow movement
            // adds up: at 0.004 a frame the third frame reaches 0.012 and counts. Height is
            // ignored.
            if (std::hypot(at.x - p.Last.x, at.z - p.Last.z) > 0.01f) {
                p.Last = at;
                p.LastProgressAt = now;
            }
            // Taken each frame so that a stall which later ends is still remembered: last progress
            // at 4.0 and now at 6.5 keeps 2.5.
            p.LongestStall = std::max(p.LongestStall, now - p.LastProgressAt);
        }
    }
    double worst = 0;
    int arrivals = 0;
    for (const auto& [visitor, p] : progress) {
        worst = std::max(worst, p.LongestStall);
        arrivals += p.Arrivals;
    }
    EXPECT_LE(worst, MaxStallSeconds);
    // A total over the crowd, more than 1000 stops for 500 visitors, so a single visitor may have
    // fewer than two.
    EXPECT_GT(arrivals, VisitorCount * 2);
    // Step records stay bounded by the visitors walking at once.
    EXPECT_LE(Game::Ways::VisitorMoveToPointGroup::RecordsMade(),
              static_cast<std::size_t>(VisitorCount) + 64);
}

} // namespace
