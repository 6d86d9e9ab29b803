// The hourly van and the admission: which hours send a van, how many prisoners it lets out and how far
// apart, never two vans on the road, and the admission rebuilt from its saved count.

#include "prison_world/PrisonTestSupport.h"
#include "prison_world/Prisonable/Arrival/PrisonAdmission.h"
#include "prison_world/Prisonable/Arrival/PrisonArrival.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonVanRoute.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonersUnloading.h"
#include "prison_world/Rooms/WaitAreaQueueContentRoom.h"
#include "world_state/Shared/WorldTime.h"

#include <gtest/gtest.h>

namespace {

using namespace PrisonTests;
namespace Arrival = Game::GameWorld::Prisonable::Arrival;
namespace Transportation = Arrival::Transportation;

// A prison that reports a fixed number of free places and places everyone it is given.
class FakePlacement final : public Prisonable::IPrisonerPlacement {
public:
    // The number stays as set: placing a prisoner does not lower it, so a scene built with 5 still
    // reports 5 free places after five have been placed.
    int Free = 0;
    std::vector<Prisoner*> Placed;
    int GetFreePlaces() const override { return Free; }
    // Accepts without looking at Free, so the number a van lets out has to be limited before
    // prisoners get here; Placed then shows how many came through.
    bool TryAddPrisoner(Prisoner& prisoner) override {
        Placed.push_back(&prisoner);
        return true;
    }
};

// A prison with a road, one van and an admission room, wired by hand. An hour set on the world
// time may send the van along the route; the prisoners it unloads go through the admission to the
// fake placement, and admittedAt keeps the moment the room reports each one taken away.
struct ArrivalScene {
    explicit ArrivalScene(int freePlaces, int admissionCapacity = 30, int savedAdmission = 0)
        : prison({303, 304, 305}, 0, savedAdmission, 9) {
        placement.Free = freePlaces;
        Engine::Runtime& runtime = prison.World.Runtime;
        Engine::GameObject& root = runtime.CreateObject("Arrival");
        Engine::GameObject& admissionObject = runtime.CreateObject("Admission", &root);
        room = &admissionObject.AddComponent<Rooms::WaitAreaQueueContentRoom>();
        room->SetId(101);
        room->SetEntrance(
            &admissionObject.AddComponent<Game::Interactable::Gathering::EmptyGatheringPlace>());
        content = &admissionObject.AddComponent<TestContent>();
        content->Capacity = admissionCapacity;
        room->SetContent(content);
        admission = &root.AddComponent<Arrival::PrisonAdmission>();
        // The admission works between three parts: the room that takes the prisoners in, the
        // placement that says how many more fit and receives them, and the prison state where its
        // count is saved.
        admission->Setup(room, &placement, &prison.State->Business().Prison());

        // The scene owns the spline and both ways get the same raw pointer. They differ only in
        // the flag, false for the way in and true for the way out, so one road serves both legs
        // between the spawn point at x -8 and the waiting point at x 8.
        road = std::make_unique<Engine::Spline>(
            std::vector<Engine::Vector3>{{-8, 0, -2}, {0, 0, -2}, {8, 0, -2}});
        spawn = &prison.World.Point({-8, 0, -2});
        wait = &prison.World.Point({8, 0, -2});
        Engine::GameObject& vanObject = runtime.CreateObject("Van", &root);
        auto& van = vanObject.AddComponent<Transportation::PrisonVan>();
        auto& creator = root.AddComponent<Transportation::PrisonVanCreator>();
        auto& inside =
            runtime.CreateObject("Road in", &root).AddComponent<Game::VehiclesWays::SingleVehicleWay>();
        inside.SetMovementData({road.get(), false, 16, Engine::Ease::Linear});
        auto& outside =
            runtime.CreateObject("Road out", &root).AddComponent<Game::VehiclesWays::SingleVehicleWay>();
        outside.SetMovementData({road.get(), true, 16, Engine::Ease::Linear});
        route = &root.AddComponent<Transportation::PrisonVanRoute>();
        route->Setup(&creator, &inside, &outside, spawn, wait);
        unloading = &root.AddComponent<Transportation::PrisonersUnloading>();
        unloading->SetSpawnPoint(wait);
        arrival = &root.AddComponent<Arrival::PrisonArrival>();
        arrival->Setup(route, unloading, admission, &prison.State->WorldTime());
        prison.World.Step();
        creator.SetVans({&van});
        // The order matters: the room gets its state first, then the admission refills it from the
        // saved count, and only then does the arrival start, so the first van is counted against
        // an admission that is already rebuilt.
        room->Init(prison.RoomState(101));
        admission->LoadVisitors();
        arrival->Init();
        // Subscribed after LoadVisitors, so nothing that happens during the rebuild leaves a time
        // in admittedAt.
        admitted = room->VisitorTakenAway().Subscribe(
            [this](Visitor&) { admittedAt.push_back(Scenario::Harness::Now()); });
    }

    void SetHour(int hour) {
        auto& time = prison.State->WorldTime();
        // SetValue changes the time and SetTime follows it. The tests read IsVanSending straight
        // after this call without running a frame, so the decision to send a van falls inside it.
        time.SetValue(Engine::DateTime::FromParts(2024, 3, 1, hour, 0));
        time.SetTime();
    }
    // Runs until the van has left again; the prisoners it let out.
    int RunTrip() {
        prison.World.RunUntil([&] { return !arrival->IsVanSending(); }, 60 * 60);
        // admittedAt is never cleared, so this is the total since the scene was built, not the
        // count of the last trip. The two agree only for the first trip of a scene.
        return static_cast<int>(admittedAt.size());
    }

    PrisonScene prison;
    FakePlacement placement;
    Rooms::WaitAreaQueueContentRoom* room = nullptr;
    TestContent* content = nullptr;
    Arrival::PrisonAdmission* admission = nullptr;
    std::unique_ptr<Engine::Spline> road;
    Engine::GameObject* spawn = nullptr;
    Engine::GameObject* wait = nullptr;
    Transportation::PrisonVanRoute* route = nullptr;
    Transportation::PrisonersUnloading* unloading = nullptr;
    Arrival::PrisonArrival* arrival = nullptr;
    std::vector<double> admittedAt;
    // Declared last and so destroyed first: the callback, which writes to admittedAt through this,
    // is disconnected before that vector goes.
    Vorn::ScopedConnection admitted;
};

TEST(Arrival, VansComeOnlyFromTenToTwentyTwo) {
    ArrivalScene scene(100);
    for (int hour : {9, 23}) {
        scene.SetHour(hour);
        EXPECT_FALSE(scene.arrival->IsVanSending()) << hour;
    }
    scene.SetHour(10);
    EXPECT_TRUE(scene.arrival->IsVanSending());
    // The first van has to be gone before 22 is tried, otherwise the check below could be
    // satisfied by the van of 10 o'clock still on its way.
    scene.RunTrip();
    scene.SetHour(22);
    EXPECT_TRUE(scene.arrival->IsVanSending());
}

TEST(Arrival, AVanLetsOutTheFreePlacesAtMostTwentyHalfASecondApart) {
    struct Case {
        int Free, InAdmission, Expected;
    };
    // Five free places limit the first load to 5. With 100 free, an empty admission gets the full
    // 20, while 10 already counted in the admission cut the load to 14.
    for (Case c : {Case{5, 0, 5}, Case{100, 10, 14}, Case{100, 0, 20}}) {
        ArrivalScene scene(c.Free);
        scene.content->PassThrough = true;
        scene.admission->SetVisitorCount(c.InAdmission);
        scene.SetHour(10);
        EXPECT_EQ(scene.RunTrip(), c.Expected) << c.Free << "/" << c.InAdmission;
        EXPECT_EQ(scene.arrival->LastUnloadCount(), c.Expected);
        EXPECT_EQ(scene.admission->VisitorCount(), c.InAdmission); // each was handed on to the prison
        // The 10 counted beforehand are only a number in the admission: in the second case the
        // prison receives the 14 from the van and not 24.
        EXPECT_EQ(static_cast<int>(scene.placement.Placed.size()), c.Expected);
        for (std::size_t i = 1; i < scene.admittedAt.size(); ++i) {
            // Compares neighbours, so the loop starts at 1. A release can only fall on a frame,
            // hence the tolerance of one and a half frames around the half second.
            EXPECT_NEAR(scene.admittedAt[i] - scene.admittedAt[i - 1], 0.5, Scenario::Frame * 1.5);
        }
    }
}

TEST(Arrival, AnHourThatPassesWhileAVanIsOnTheRoadSendsNoSecondVan) {
    ArrivalScene scene(100);
    scene.SetHour(10);
    ASSERT_TRUE(scene.arrival->IsVanSending());
    scene.prison.World.RunSeconds(1);
    scene.SetHour(11); // the van is still on the road or unloading
    scene.RunTrip();
    // Exactly one load. A van sent for 11 o'clock would have brought the total above 20.
    EXPECT_EQ(scene.admittedAt.size(), 20u);
    EXPECT_FALSE(scene.arrival->IsVanSending());
    // The hour that found the van busy is dropped, not kept for later: nothing is sending after
    // the trip, and it takes the next hour to send a van again.
    scene.SetHour(12);
    EXPECT_TRUE(scene.arrival->IsVanSending());
}

TEST(Arrival, TheAdmissionRebuildsItsSavedPrisonersUpToTheFirstRefusal) {
    ArrivalScene scene(100, 4, 10);
    EXPECT_EQ(scene.admission->VisitorCount(), 4);
    // The lowered number is written back: 10 were saved, the content takes four and refuses the
    // fifth, so the state now holds 4 and the other six are gone from it.
    EXPECT_EQ(scene.prison.State->Business().Prison().AdmissionVisitorCount().Value(), 4);
    EXPECT_EQ(scene.content->Held.size(), 4u);
}

} // namespace
