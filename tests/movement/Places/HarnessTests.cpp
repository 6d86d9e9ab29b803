// The scenario harness itself: the fixture level builds and a visitor walks on it in fake time.

#include "support/ScenarioHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(ScenarioHarness, BuildsTheFixtureHallAndWalksAVisitorOnTheFakeClock) {
    Scenario::Harness world;
    Game::Level::LevelRoot& level = world.BuildFixtureLevel();
    ASSERT_NE(level.FindRoom(1), nullptr);
    auto& visitor = world.MakeVisitor({-8, 0, -2});
    const Engine::DateTime started = world.Clock.Now();
    visitor.Movement().Move(level.FindPoint("1/entrance")->Position());
    bool arrived = false;
    Vorn::ScopedConnection stop = visitor.Movement().Stopped().Subscribe([&](auto&) { arrived = true; });
    const int frames = world.RunUntil([&] { return arrived; }, 60 * 20);
    ASSERT_GT(frames, 0);
    // The clock moved exactly as far as the runtime did.
    EXPECT_NEAR(Engine::Clock::SecondsBetween(started, world.Clock.Now()), frames * Scenario::Frame, 1e-3);
}

} // namespace
