// The places of the level format: read, checked (corners, references, kinds, ranges) and built; the
// shipped yard's zone holds the prisoners who walk into it.

#include "engine/log/Log.h"
#include "movement/Interactable/Common/InteractionPointGroup.h"
#include "movement/Interactable/Gathering/SquareGatheringPlace.h"
#include "movement/Interactable/Queueable/QueueGroup.h"
#include "movement/Interactable/Rest/RestPlace.h"
#include "movement/Interactable/Wait/QueueWaitArea.h"
#include "movement/Level/LevelLayout.h"
#include "movement/Level/LevelRoot.h"
#include "support/ScenarioHarness.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Level;

// Several lists hold a faulty entry beside a usable one, such as the queue wait areas "bad" and
// "ok", so the test can tell a dropped entry from a dropped list.
constexpr const char* BrokenPlaces = R"({
  "Name": "broken places",
  "Floor": [{"Name": "hall", "Rect": [0, 0, 20, 20]}],
  "Rooms": [{"Id": 7, "Kind": "Ballroom", "Rect": [0, 0, 20, 20], "VisitRange": [3, 1],
             "Queues": [{"Id": "q", "Points": [[1, 1], [1, 2]]}],
             "QueueGroups": [{"Id": "qs", "Queues": ["q", "lost queue"]}, {"Id": "none", "Queues": ["gone"]}],
             "WaitAreas": [{"Id": "w", "TopLeft": [2, 2], "BottomRight": [6, 6], "PlaceCount": -4}],
             "WaitAreaGroups": [{"Id": "ws", "Areas": ["w", "lost area"]}],
             "QueueWaitAreas": [{"Id": "ok", "Queue": "qs", "WaitArea": "ws"},
                                {"Id": "bad", "Queue": "q", "WaitArea": "nowhere"}],
             "ServicePlaces": [{"Id": 1, "PointKind": "Queue", "Queue": "phantom", "Points": [[3, 3]]}],
             "GatheringZones": [{"Id": "yard", "Kind": "Square", "TopLeft": [2, 18], "BottomRight": [18, 10]},
                                {"Id": "blob", "Kind": "Blob"}],
             "Content": [{"Id": 1, "Places": [{"Kind": "Sofa", "Points": [[5, 5]]},
                                              {"Kind": "Rest", "Points": [[8, 8], [9, 8]], "RestSpots": [[8, 9]]}]}]}],
  "VanRoads": [{"Id": "road", "Spline": [[0, 0], [5, 5]], "Inside": {"Speed": -2, "Ease": "Bounce"},
                "Outside": {"Backwards": true, "Speed": 12, "Ease": "InQuad"}}]
})";

TEST(PlacesLayout, BrokenPlacesAreNamedAndPutRight) {
    Engine::Log::Capture capture;
    std::optional<LevelLayout> level = ParseLevel(BrokenPlaces, "broken places");
    ASSERT_TRUE(level.has_value());
    // Every correction checked below that is meant to be noticed must also leave a message naming
    // the entry or the bad number.
    for (const char* named :
         {"unknown kind 'Ballroom'", "visit range [3, 1]", "missing queue 'lost queue'",
          "missing queue 'gone'", "missing wait area 'lost area'", "missing wait area 'nowhere'",
          "missing queue 'phantom'", "'yard' has its TopLeft corner", "unknown kind 'Blob'",
          "unknown kind 'Sofa'", "2 points but 1 rest and 0 exit spots", "place count -4", "speed -2",
          "unknown ease 'Bounce'"}) {
        EXPECT_TRUE(capture.Contains(named)) << named;
    }
    const RoomLayout& room = level->Rooms.at(0);
    // An unknown kind does not cost the room; it becomes an empty one and keeps its contents.
    EXPECT_EQ(room.Kind, "EmptyRoom");
    // The range was written as [3, 1], so its ends are exchanged.
    EXPECT_EQ(room.VisitMin, 1);
    EXPECT_EQ(room.VisitMax, 3);
    // "qs" stays with its one known queue, while "none" has no queue left and is dropped.
    ASSERT_EQ(room.QueueGroups.size(), 1u);
    EXPECT_EQ(room.QueueGroups[0].Queues, std::vector<std::string>{"q"});
    // "bad" names a wait area that does not exist. Half a pair is of no use, so the entry goes
    // although its queue is known.
    ASSERT_EQ(room.QueueWaitAreas.size(), 1u);
    EXPECT_EQ(room.QueueWaitAreas[0].Id, "ok");
    // The place asked for a queue that is missing and falls back to a single point instead of
    // being dropped.
    EXPECT_EQ(room.ServicePlaces[0].PointKind, ServicePointKind::Single);
    // The negative count -4 is replaced by -1.
    EXPECT_EQ(room.WaitAreas[0].PlaceCount, -1);
    // The top left corner is the one with the larger x and z, so the corners [2, 2] and [6, 6]
    // change places.
    EXPECT_EQ(room.WaitAreas[0].TopLeft.x, 6.0f); // wait areas are put in order silently
    ASSERT_EQ(room.GatheringZones.size(), 1u);
    const GatheringZoneLayout& yard = room.GatheringZones[0];
    // Only x was the wrong way round: 2 and 18 are exchanged, while z was already 18 above 10.
    EXPECT_EQ(yard.TopLeft.x, 18.0f);
    EXPECT_EQ(yard.TopLeft.z, 18.0f);
    EXPECT_EQ(yard.BottomRight.x, 2.0f);
    EXPECT_EQ(yard.BottomRight.z, 10.0f);
    // The unknown "Sofa" is kept as an inspection place, which is why the rest place below still
    // has index 1.
    EXPECT_EQ(room.Content[0].Places[0].Kind, PointKind::Inspection);
    const ContentPlaceLayout& couch = room.Content[0].Places[1];
    // Rest and exit spots must match the two entry points in number. One rest spot and no exit
    // spot were given, so the lists are filled up to two each.
    ASSERT_EQ(couch.RestSpots.size(), 2u);
    ASSERT_EQ(couch.ExitSpots.size(), 2u);
    EXPECT_EQ(couch.RestSpots[1].At.x, 9.0f); // a missing spot is the entry spot
    const VanRoadLayout& road = level->VanRoads.at(0);
    // Speed -2 and ease "Bounce" are replaced by defaults on this leg alone; the outside leg was
    // valid and keeps what was written.
    EXPECT_EQ(road.Inside.Speed, 8.0f);
    EXPECT_EQ(road.Inside.Ease, "OutSine");
    EXPECT_TRUE(road.Outside.Backwards);
    EXPECT_EQ(road.Outside.Speed, 12.0f);
    EXPECT_EQ(road.Outside.Ease, "InQuad");
}

TEST(PlacesLayout, TheFixtureHallBuildsEveryKindOfPlace) {
    Scenario::Harness world;
    // Opened before the level is built, so any warning raised while building counts against the
    // fixture.
    Engine::Log::Capture capture;
    LevelRoot& level = world.BuildFixtureLevel();
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning) + capture.Count(Engine::Log::Level::Error), 0u);
    const RoomPlaces* places = level.Places(1);
    ASSERT_NE(places, nullptr);
    EXPECT_EQ(places->Queues.size(), 4u);
    // The map holds groups and plain queues under one base type, so the cast is what proves that a
    // group was built here.
    EXPECT_NE(dynamic_cast<Game::Interactable::Queueable::QueueGroup*>(places->Queues.at("1/queues")),
              nullptr);
    EXPECT_EQ(places->WaitAreas.size(), 4u);
    EXPECT_NE(dynamic_cast<Game::Interactable::Wait::QueueWaitArea*>(places->WaitAreas.at("1/queuewait")),
              nullptr);
    EXPECT_EQ(places->Gatherings.size(), 2u);
    EXPECT_EQ(places->ContentPlaces.size(), 4u);
    // The keys are the content id and then the index of the place within that content.
    auto* couch = dynamic_cast<Game::Interactable::Rest::RestPlace*>(places->ContentPlaces.at(4).at(0));
    ASSERT_NE(couch, nullptr);
    EXPECT_EQ(couch->PlaceCount(), 2);
    EXPECT_EQ(couch->Points().size(), 2u);
    ASSERT_NE(places->WaitSpots, nullptr);
    EXPECT_EQ(places->WaitSpots->Points().size(), 2u);
}

TEST(PlacesLayout, TheShippedYardsZoneHandsOnThePrisonersWhoWalkIntoIt) {
    std::optional<LevelLayout> layout = LoadLevel("Levels/Prison");
    ASSERT_TRUE(layout.has_value());
    // Every room that routes its line through a wait area has one.
    for (int id : {101, 102, 103}) {
        const RoomLayout* room = layout->FindRoom(id);
        ASSERT_NE(room, nullptr);
        ASSERT_EQ(room->QueueWaitAreas.size(), 1u) << id;
    }
    EXPECT_EQ(layout->FindRoom(104)->WaitAreas.size(), 1u);

    Scenario::Harness world;
    LevelRoot& level = world.BuildLevel(*layout);
    auto* zone = dynamic_cast<Game::Interactable::Gathering::SquareGatheringPlace*>(
        level.Places(104)->Gatherings.at("104/gathering"));
    ASSERT_NE(zone, nullptr);
    const Engine::Vector3 door = level.FindPoint("104/entrance")->Position();
    // The starting point must lie outside the zone, or the check after the run would not show that
    // the prisoner walked.
    EXPECT_FALSE(zone->IsInside(door));
    std::vector<Game::Visitors::Common::Visitor*> handedOn;
    // Subscribed before the visitor is added, so a hand-over cannot be missed, and declared after
    // handedOn, so the connection ends first.
    Vorn::ScopedConnection left = zone->VisitorLeft().Subscribe([&](auto& v) { handedOn.push_back(&v); });
    auto& prisoner = world.MakeVisitor(door);
    // The zone accepts the prisoner while he is still at the door and counts him from that moment,
    // not from his arrival.
    ASSERT_TRUE(zone->TryAddVisitor(prisoner));
    EXPECT_EQ(zone->VisitorCount(), 1);
    // The limit passed is 60 * 20 = 1200, and a negative result means the hand-over never came.
    ASSERT_GE(world.RunUntil([&] { return !handedOn.empty(); }, 60 * 20), 0);
    // Leaving here means being handed on, not walking out: he stands inside the zone but is no
    // longer counted.
    EXPECT_TRUE(zone->IsInside(prisoner.GetGameObject().Position()));
    EXPECT_EQ(zone->VisitorCount(), 0);
}

} // namespace
