// The room opener on the shipped prison built the way the benchmarks and prison tests build it: the
// scene steps a frame before its start-up steps bind the rooms, so every opener binds when its room
// does, shows the building countdown while the room is built and the finished room once it opens.

#include "engine/log/Log.h"
#include "framework/Timers/TemporaryTimerDisplay.h"
#include "prison_world/Rooms/Room.h"
#include "prison_world/Rooms/RoomOpener.h"
#include "prison_world/ShippedPrisonSupport.h"
#include "world_state/Rooms/RoomState.h"

#include <gtest/gtest.h>

namespace {

using Game::GameWorld::Rooms::Common::RoomOpener;

TEST(RoomOpener, BindsWhenItsRoomIsBoundAfterItsFirstFrameAndFollowsTheBuild) {
    Engine::Log::Capture log;
    ShippedPrison::Scene scene(ShippedPrison::Plan{12, 0, {}, 0, false, false});
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.Message.find("opener"), std::string::npos) << entry.Message;
    }
    RoomOpener* dining = nullptr;
    int bound = 0;
    for (auto* opener : scene.World.Runtime.FindObjectsOfType<RoomOpener>(true)) {
        ASSERT_NE(opener->GetRoom(), nullptr);
        ASSERT_NE(opener->GetRoom()->State(), nullptr);
        bound += opener->GetTimerDisplay()->Timer() == &opener->GetRoom()->State()->OpenTimer() ? 1 : 0;
        dining = opener->GetRoom()->Id() == 102 ? opener : dining;
    }
    EXPECT_EQ(bound, static_cast<int>(scene.World.Runtime.FindObjectsOfType<RoomOpener>(true).size()));
    ASSERT_NE(dining, nullptr);
    Game::Core::World::Rooms::RoomState& state = *dining->GetRoom()->State();
    ASSERT_FALSE(state.IsOpen());
    EXPECT_TRUE(dining->IsConstruction());
    EXPECT_TRUE(dining->GetTimerDisplay()->GetGameObject().ActiveSelf());

    state.Build();
    scene.World.Clock.AdvanceSeconds(state.Config().OpenTime + 1);
    ASSERT_GE(scene.World.RunUntil([&] { return state.IsOpen(); }, 60), 0);
    EXPECT_FALSE(dining->IsConstruction());
    EXPECT_FALSE(dining->GetTimerDisplay()->GetGameObject().ActiveSelf());
}

} // namespace
