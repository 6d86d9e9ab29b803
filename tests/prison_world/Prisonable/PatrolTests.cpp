// The guards' patrols on the shipped prison: every guard of the layout walks its loop round and round.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"
#include "prison_world/Prisonable/PrisonLayoutBuilder.h"

#include <gtest/gtest.h>
#include <unordered_map>

namespace {

using namespace Game::Level;
using Game::Visitors::Common::Visitor;

TEST(ShippedLevelGuardsTest, GuardsWalkTheirPatrolLoopsRoundAndRound) {
    std::optional<LevelLayout> layout = LoadLevel("Levels/Prison");
    ASSERT_TRUE(layout.has_value());
    Engine::Runtime runtime;
    BuildOptions options;
    options.Vans = false;
    LevelRoot* level = BuildLevel(runtime, *layout, options);
    ASSERT_NE(level, nullptr);
    Game::GameWorld::Build::BuildPatrols(runtime, level->GetGameObject(), *level);
    std::vector<Visitor*> guards;
    std::size_t expected = 0;
    for (const PatrolLayout& patrol : layout->Patrols) {
        expected += patrol.Guards.size();
    }
    runtime.StepFrame(1.0 / 30.0);
    for (Visitor* v : runtime.FindObjectsOfType<Visitor>()) {
        guards.push_back(v);
    }
    ASSERT_EQ(guards.size(), expected);
    std::unordered_map<Visitor*, int> arrivals;
    std::vector<Vorn::ScopedConnection> connections;
    for (Visitor* g : guards) {
        connections.emplace_back(
            g->Movement().Stopped().Subscribe([&arrivals](Visitor& v) { ++arrivals[&v]; }));
    }
    // Three game minutes: even the slowest guard on the longest loop passes a few of its points.
    for (int f = 0; f < 180 * 30; ++f) {
        runtime.StepFrame(1.0 / 30.0);
    }
    for (Visitor* g : guards) {
        EXPECT_GE(arrivals[g], 3) << g->Name();
    }
}

} // namespace
