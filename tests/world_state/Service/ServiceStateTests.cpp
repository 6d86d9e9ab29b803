// Service places and points: numbering, resumed services, payment (and the unpaid room 101), flow.
#include "world_state/Core/WorldState.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>

using namespace Game::Core::World;
using Game::Core::World::Rooms::Service::Data::ServicePointStateData;

namespace {

// Each test must call Load before Room or Money, because the world state is a null pointer until
// then; it starts from an empty record unless the test passes its own.
class Services : public WorldStateTests::WorldFixture {
protected:
    double Money() { return state->Currency().Money().Value(); }
};

// Point ids run on from one place to the next instead of restarting: place 1 has two points and
// takes 1 and 2, so place 2 begins at 3.
TEST_F(Services, PointsAreNumberedOverAllPlacesInConfigurationOrder) {
    Load();
    auto& service = Room(101).Service();
    const auto points = service.GetPoints();
    ASSERT_EQ(points.size(), 5u);
    std::vector<int> first, second;
    for (auto* p : *service.GetItem(1))
        first.push_back(p->Id());
    for (auto* p : *service.GetItem(2))
        second.push_back(p->Id());
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_EQ(second, (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(service.GetPointItem(1).IsOpen());  // its place is bought
    EXPECT_FALSE(service.GetPointItem(3).IsOpen()); // its place is not
    // The five points end at id 5, so 6 is the first id past the end, and the lookup throws
    // instead of handing back a reference to nothing.
    EXPECT_THROW(service.GetPointItem(6), std::out_of_range);

    std::vector<bool> opened;
    // Every call is recorded, so the comparison with a single true also proves that buying the
    // place notifies point 4 exactly once.
    auto c = service.GetPointItem(4).OpenChanged().Subscribe([&](bool open) { opened.push_back(open); });
    service.GetItem(2)->Upgradable().Upgrade();
    EXPECT_EQ(opened, std::vector<bool>{true});
    EXPECT_TRUE(service.GetPointItem(5).IsOpen());
}

TEST_F(Services, ASavedRunningServiceResumesAndIsPaidWhenItCompletes) {
    Data::WorldStateData record;
    Rooms::Data::RoomStateData room;
    room.Id = 102;
    // The fields are point id, visitor count, then the timer's running flag, target and time left.
    // Point 1 is 13.5 s into a 20 s service; id 9 matches no point of the room.
    room.Service.Points = {ServicePointStateData{1, 1, {true, 20, 6.5}},
                           ServicePointStateData{9, 0, {true, 10, 1}}};
    record.Business.Rooms.Content.push_back(room);
    Load(record);
    auto& point = Room(102).Service().GetPointItem(1);
    EXPECT_TRUE(point.Timer().IsActive());
    EXPECT_DOUBLE_EQ(point.Timer().LeftTime(), 6.5);
    EXPECT_DOUBLE_EQ(point.Timer().TargetTime(), 20); // the current service time
    EXPECT_EQ(point.VisitorCount, 1);
    int serviced = 0;
    auto c = point.Serviced().Subscribe([&] {
        ++serviced;
        EXPECT_DOUBLE_EQ(Money(), 5); // paid before the scene hears of it
    });
    // Twelve frames of 0.5 s make 6 s, which leaves 0.5 s of the saved 6.5. The next two frames
    // reach 7 s and complete the service once.
    world.Step(0.5, 12);
    EXPECT_EQ(serviced, 0);
    world.Step(0.5, 2);
    EXPECT_EQ(serviced, 1);
    EXPECT_DOUBLE_EQ(Money(), 5);
    EXPECT_EQ(state->GetStateData().Business.Rooms.Content[1].Service.Points.size(), 2u); // point 9 is gone
}

TEST_F(Services, ServeStartsOneFullServiceAndSilentStopIsNotPaid) {
    Load();
    auto& point = Room(102).Service().GetPointItem(1);
    EXPECT_TRUE(point.Serve());
    world.Step(0.5, 2);
    // The refused call must not restart the countdown: two frames of 0.5 s have passed, so 20 - 1
    // = 19 s remain.
    EXPECT_FALSE(point.Serve()); // already serving: the timer keeps its time
    EXPECT_DOUBLE_EQ(point.Timer().LeftTime(), 19);
    point.SilentStop();
    point.SilentStop(); // idle: nothing happens
    // These 30 s are longer than a whole 20 s service, so a timer still running after the stop
    // would have finished and paid by now.
    world.Step(0.5, 60);
    EXPECT_DOUBLE_EQ(Money(), 0);

    point.Serve();
    // A service can start again after a silent stop. 41 frames are 20.5 s, just past one full
    // service, so exactly one payment of 5 arrives.
    world.Step(0.5, 41);
    EXPECT_DOUBLE_EQ(Money(), 5);
}

TEST_F(Services, TheAdmissionRoomIsNeverPaidPerService) {
    Load();
    auto& point = Room(101).Service().GetPointItem(1);
    int serviced = 0;
    auto c = point.Serviced().Subscribe([&] { ++serviced; });
    point.Serve();
    world.Step(0.5, 41);
    // The completed service is checked first, so that the zero balance below means an unpaid
    // service and not an unfinished one.
    EXPECT_EQ(serviced, 1);
    EXPECT_DOUBLE_EQ(Money(), 0);
    for (const auto& paid : state->Business().ServiceRoomHandler().Rooms()) {
        EXPECT_NE(paid->Room().Id(), 101);
    }
}

// Flow is 60 divided by the service time, summed over the bought places: 60 / 20 = 3 at first,
// then 60 / 30 = 2 more with place 2. Upgrading place 1 to 18 s raises its share to about 3.33.
TEST_F(Services, FlowCountsOnlyBoughtPlaces) {
    Load();
    auto& flow = Room(102).Service().Flow();
    EXPECT_TRUE(flow.IsExist());
    EXPECT_DOUBLE_EQ(flow.Value(), 3); // 20 s
    Room(102).Service().GetItem(2)->Upgradable().Upgrade();
    EXPECT_DOUBLE_EQ(flow.Value(), 5);                      // + 30 s
    Room(102).Service().GetItem(1)->Upgradable().Upgrade(); // 18 s
    EXPECT_DOUBLE_EQ(flow.Value(), 60.0 / 18 + 2);
    // A room without a flow still answers Value with 0, so callers can read it without asking
    // IsExist first.
    EXPECT_FALSE(Room(104).Service().Flow().IsExist());
    EXPECT_DOUBLE_EQ(Room(104).Service().Flow().Value(), 0);
}

} // namespace
