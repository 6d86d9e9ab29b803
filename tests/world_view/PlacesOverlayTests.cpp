// The places part of the F1 overlay: it follows the overlay's switch and rings every visitor a place
// holds, doing nothing while hidden.

#include "movement/Interactable/Queueable/Queue.h"
#include "movement/Interactable/Wait/WaitArea.h"
#include "support/ScenarioHarness.h"
#include "world_view/LevelViews.h"
#include "world_view/PlacesOverlay.h"

#include <gtest/gtest.h>

namespace {

TEST(PlacesOverlay, RingsTheVisitorsEachPlaceHoldsWhileShown) {
    Scenario::Harness world;
    Game::Level::LevelRoot& level = world.BuildFixtureLevel();
    Engine::GameObject& root = level.GetGameObject();
    auto& overlay =
        world.Runtime.CreateObject("Debug overlay", &root).AddComponent<Game::WorldView::DebugOverlay>();
    // The places part is added under the level's root, beside the debug overlay whose switch it
    // follows, and is then looked up among the root's children.
    Game::WorldView::AddPlacesOverlay(root, level);
    auto* places = root.GetComponentInChildren<Game::WorldView::PlacesOverlay>();
    ASSERT_NE(places, nullptr);
    const Game::Level::RoomPlaces& hall = *level.Places(1);
    for (int i = 0; i < 2; ++i) {
        // Each visitor must really be accepted, since the count of three rings below is two in the
        // queue plus one in the wait area.
        ASSERT_TRUE(hall.Queues.at("1/queueA")->TryAddVisitor(world.MakeVisitor({12, 0, 8})));
    }
    ASSERT_TRUE(hall.WaitAreas.at("1/wait")->TryAddVisitor(world.MakeVisitor({12, 0, 8})));
    world.Step(2);
    // The places already hold their visitors here, so zero rings comes from the overlay being
    // hidden and not from empty places.
    EXPECT_EQ(places->RingsShown(), 0);
    overlay.SetShown(true);
    world.Step(2);
    EXPECT_EQ(places->RingsShown(), 3);
    // No visitor is taken out, so the rings must go because of the switch alone.
    overlay.SetShown(false);
    world.Step(2);
    EXPECT_EQ(places->RingsShown(), 0);
}

} // namespace
