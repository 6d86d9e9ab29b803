// The shipped prison on a planted state: task changes with everyone re-routed, beds freed for the next
// night, release from a dining room two sectors share, and the van filling exactly the freed places.

#include "movement/Interactable/Common/InteractionPointGroup.h"
#include "movement/Interactable/Wait/WaitArea.h"
#include "movement/Visitors/VisitorMovement.h"
#include "prison_world/Rooms/RoutingRoom.h"
#include "prison_world/ShippedPrisonSupport.h"
#include "prison_world/WorldChecks.h"
#include "world_state/Schedule/ScheduleState.h"

#include <gtest/gtest.h>

namespace {

using namespace ShippedPrison;
using TaskType = Game::Core::World::Schedule::Data::ScheduleTaskType;

Game::GameWorld::Rooms::Room* RoomOf(Scene& scene, int id) {
    Game::GameWorld::Rooms::Room* room = nullptr;
    auto* rooms = scene.World.Runtime.FindObjectOfType<Game::GameWorld::TotalRooms>();
    return rooms != nullptr && rooms->TryGetRoomById(id, room) ? room : nullptr;
}

void SetClock(Scene& scene, int hour, int minute) {
    scene.Clock().SetValue(Engine::DateTime::FromParts(2024, 3, 1, hour, minute));
    scene.Clock().SetTime();
}

TEST(ShippedPrison, TheShowersGiveEveryoneBackAtBreakfastAndNobodyIsHeldTwice) {
    Scene scene({7, 30, {10, 10}}); // two sectors share the showers and the dining room
    ASSERT_EQ(scene.Prisoners().size(), 20u);
    auto* showers = RoomOf(scene, 103);
    ASSERT_NE(showers, nullptr);
    EXPECT_GT(showers->VisitorCount(), 0);
    scene.World.RunSeconds(10);
    EXPECT_EQ(WorldChecks::HeldTwice(scene.World.Runtime), "");

    SetClock(scene, 8, 0); // breakfast
    ASSERT_EQ(scene.State->Business().Schedule().TaskConfig()->TaskType, TaskType::Dining);
    EXPECT_EQ(showers->VisitorCount(), 0);
    // Every sector stopped before any was sent on: the second sector's stop took nobody of the first
    // out of the dining room, so everyone is on the way there.
    const auto held = WorldChecks::Holders(scene.World.Runtime);
    for (Prisoner* p : scene.Prisoners()) {
        const auto it = held.find(p);
        EXPECT_TRUE(it != held.end() && it->second == 1) << p->Name() << " of sector " << p->SectorId;
    }
    auto* dining = RoomOf(scene, 102);
    ASSERT_NE(dining, nullptr);
    scene.World.RunSeconds(20);
    EXPECT_GT(dining->VisitorCount(), 0);
    EXPECT_EQ(WorldChecks::HeldTwice(scene.World.Runtime), "");
    EXPECT_EQ(WorldChecks::CountsDisagree(*scene.Prison), "");
}

TEST(ShippedPrison, CellmatesSentToDinnerFindTheirBedsFreeAtNight) {
    Scene scene({23, 0, {2}});
    auto* cells = scene.Prison->Sectors()[0]->Blocks()[0]->PrisonCells();
    auto* cell = cells->GetCellById(301);
    ASSERT_NE(cell, nullptr);
    auto inBed = [&] {
        int n = 0;
        for (auto* bed : cell->SleepPlace()->Points()) {
            n += bed->CurrentVisitor() != nullptr ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(inBed(), 2);
    auto* sector = scene.Prison->Sectors()[0];
    sector->StopPrisoners();
    sector->StartTask(TaskType::Dining);
    EXPECT_EQ(inBed(), 0);
    scene.World.RunSeconds(5);
    sector->StopPrisoners();
    sector->StartTask(TaskType::Sleep);
    EXPECT_EQ(inBed(), 2);
    EXPECT_EQ(WorldChecks::HeldTwice(scene.World.Runtime), "");
}

TEST(ShippedPrison, LunchTakesEveryoneOutOfTheYardItsWaitAreaToo) {
    Scene scene({9, 0, {20}});
    auto* yard = dynamic_cast<Game::GameWorld::Rooms::RoutingRoom*>(RoomOf(scene, 104));
    ASSERT_NE(yard, nullptr);
    auto* wait = dynamic_cast<Game::Interactable::Wait::WaitArea*>(yard->WaitArea());
    ASSERT_NE(wait, nullptr);
    ASSERT_GE(scene.World.RunUntil([&] { return wait->VisitorCount() > 0; }, 60 * 120), 0);
    SetClock(scene, 12, 1); // lunch (a new minute: the schedule follows the minutes)
    EXPECT_EQ(wait->VisitorCount(), 0);
    EXPECT_EQ(yard->VisitorCount(), 0);
    scene.World.RunSeconds(30); // the wait area's timed release calls nobody back into the yard
    EXPECT_EQ(wait->VisitorCount(), 0);
    EXPECT_EQ(WorldChecks::HeldTwice(scene.World.Runtime), "");
}

TEST(ShippedPrison, ReleaseFromADiningRoomTwoSectorsShareKeepsEveryCountAndTheVanFillsTheFreedPlaces) {
    Scene scene({12, 30, {60, 60, 60}, 0, true, true}); // lunch, every cell full
    ASSERT_EQ(scene.Prisoners().size(), 180u);
    EXPECT_EQ(scene.Prison->GetFreePlaces(), 0);
    scene.World.RunSeconds(10);
    scene.Prison->PrisonersRelease(10);
    EXPECT_EQ(scene.Prisoners().size(), 170u);
    EXPECT_EQ(scene.State->Business().Prison().VisitorCount().Value(), 170);
    EXPECT_EQ(WorldChecks::CountsDisagree(*scene.Prison), "");
    EXPECT_EQ(scene.Prison->GetFreePlaces(), 10);
    EXPECT_EQ(scene.Admission->GetFreePlaces(), 10);

    SetClock(scene, 13, 0); // the hour's van, and the schedule's own release of the hour
    ASSERT_TRUE(scene.Arrival->IsVanSending());
    const int freed = scene.Prison->GetFreePlaces();
    EXPECT_GE(freed, 10);
    ASSERT_GE(scene.World.RunUntil([&] { return !scene.Arrival->IsVanSending(); }, 60 * 90), 0);
    EXPECT_EQ(scene.Arrival->LastUnloadCount(), freed);
    ASSERT_GE(scene.World.RunUntil([&] { return scene.Admission->VisitorCount() == 0; }, 60 * 120), 0);
    EXPECT_EQ(scene.State->Business().Prison().VisitorCount().Value(), 180);
    EXPECT_EQ(scene.Prison->GetFreePlaces(), 0);
    EXPECT_EQ(WorldChecks::CountsDisagree(*scene.Prison), "");
}

TEST(ShippedPrison, ABlockOpenedInAClosedSectorAddsNoPlaceTheAdmissionCounts) {
    Plan plan{12, 0, {}, 0, false, false};
    Scene scene(plan);
    const int before = scene.Admission->GetFreePlaces();
    auto& sector3 = *scene.State->Business().Prison().GetItem(3);
    ASSERT_FALSE(sector3.IsOpen());
    auto* block = sector3.GetItem(7);
    ASSERT_NE(block, nullptr);
    if (!block->IsOpen()) {
        block->Build();
        scene.World.Clock.AdvanceSeconds(block->Config().OpenTime + 1.0);
        scene.World.Step(2);
    }
    EXPECT_EQ(scene.Admission->GetFreePlaces(), before);
}

} // namespace
