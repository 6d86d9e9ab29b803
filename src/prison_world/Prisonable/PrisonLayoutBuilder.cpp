// Index (grep "\[SECTION\]"):
//   The room's entrance and service
//   Rooms
//   Prison
//   Patrols
//   Arrival

#include "prison_world/Prisonable/PrisonLayoutBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "movement/Interactable/Common/InteractionPointGroup.h"
#include "movement/Interactable/Gathering/EmptyGatheringPlace.h"
#include "movement/Interactable/Gathering/LimitedGatheringPlace.h"
#include "movement/Interactable/Gathering/SquareGatheringPlace.h"
#include "movement/Interactable/Inspection/InspectionPoint.h"
#include "movement/Interactable/Queueable/QueueBehaviour.h"
#include "movement/Interactable/Wait/WaitAreaBehaviour.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/Visitor.h"
#include "prison_world/Particles/MoneyParticle.h"
#include "prison_world/Particles/MoneyParticleSelectable.h"
#include "prison_world/Prisonable/Arrival/PrisonAdmission.h"
#include "prison_world/Prisonable/Arrival/PrisonArrival.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonVan.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonVanCreator.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonVanRoute.h"
#include "prison_world/Prisonable/Arrival/Transportation/PrisonersUnloading.h"
#include "prison_world/Prisonable/Cells/PrisonCell.h"
#include "prison_world/Prisonable/Cells/PrisonCellViewing.h"
#include "prison_world/Prisonable/Cells/PrisonCells.h"
#include "prison_world/Prisonable/Patrol.h"
#include "prison_world/Prisonable/Prison.h"
#include "prison_world/Prisonable/PrisonBlock.h"
#include "prison_world/Prisonable/PrisonBlockOpener.h"
#include "prison_world/Prisonable/PrisonOutsideWay.h"
#include "prison_world/Prisonable/PrisonSector.h"
#include "prison_world/Prisonable/PrisonSectorOpener.h"
#include "prison_world/Prisonable/PrisonersRelease.h"
#include "prison_world/Rooms/DiningRoom.h"
#include "prison_world/Rooms/EmptyRoom.h"
#include "prison_world/Rooms/PrisonCellRoom.h"
#include "prison_world/Rooms/PrisonYardRoom.h"
#include "prison_world/Rooms/QueueRoom.h"
#include "prison_world/Rooms/Service/QueueServicePoint.h"
#include "prison_world/Rooms/Service/ServiceGroup.h"
#include "prison_world/Rooms/Service/ServicePlace.h"
#include "prison_world/Rooms/Service/ServicePlaceTimerAcceleration.h"
#include "prison_world/Rooms/Service/ServicePlaceTimerDisplay.h"
#include "prison_world/Rooms/Service/ServicePointMoneyParticleActivator.h"
#include "prison_world/Rooms/Service/SingleServicePoint.h"
#include "prison_world/Rooms/TotalRooms.h"
#include "prison_world/Rooms/WaitAreaQueueContentRoom.h"
#include "prison_world/Rooms/WaitAreaQueueRoom.h"
#include "prison_world/VehiclesWays/SingleVehicleWay.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/RoomConfig.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Schedule/ScheduleState.h"

#include <charconv>
#include <string>

namespace Game::GameWorld::Build {

namespace {

using Engine::GameObject;
namespace Gathering = Interactable::Gathering;
namespace Service = Rooms::Service;

// Makes a bare child object at a layout position. It has no role yet: callers add a gathering
// place, a service point or a bed to it, or use it as a plain marker, as the van's spawn, wait and
// door points are.
GameObject& PointAt(Engine::Runtime& runtime, GameObject& parent, const std::string& name, Engine::Vector3 at,
                    float rotation) {
    GameObject& object = runtime.CreateObject(name, &parent);
    object.SetPosition(at);
    object.SetRotation(rotation);
    return object;
}

// [SECTION] The room's entrance and service
// The entrance: visitors walk to the entrance point and are handed on once inside the entrance zone.
Gathering::GatheringPlace& BuildEntrance(Engine::Runtime& runtime, GameObject& room,
                                         const Level::RoomLayout& layout) {
    GameObject& target =
        PointAt(runtime, room, "Entrance", layout.EntrancePoint.At, layout.EntrancePoint.Rotation);
    const Level::LayoutRect& zone = layout.EntranceZone;
    // A zone with no width or no depth has no inside to test, so the entrance becomes a gathering
    // place on the point itself. Both kinds use the same target object, and the caller sees their
    // common base type.
    if (zone.Width() <= 0 || zone.Depth() <= 0) {
        auto& place = target.AddComponent<Gathering::LimitedGatheringPlace>();
        place.SetTargetPoint(&target);
        return place;
    }
    auto& place = target.AddComponent<Gathering::SquareGatheringPlace>();
    place.SetTargetPoint(&target);
    // The corners are opposite ends on the floor, the larger one first. A zone with X from 2 to 6
    // and Z from 1 to 4 gives (6, 0, 4) and (2, 0, 1).
    place.SetCorners({zone.MaxX, 0, zone.MaxZ}, {zone.MinX, 0, zone.MinZ});
    return place;
}

// The service: one service place per layout place, its points numbered from 1 over the room's places
// in configuration order. A single point is an interaction point of unlimited time, so only the service
// timer lets its visitor go; a queue place serves the head of its queue through its first point.
Service::ServiceGroup* BuildService(Engine::Runtime& runtime, GameObject& room,
                                    const Level::RoomLayout& layout, const Level::RoomPlaces* places,
                                    const Core::World::Rooms::Data::RoomConfig* config) {
    // A room without service places gets a null group, which MakeRoom passes on to the room as it
    // is.
    if (layout.ServicePlaces.empty()) {
        return nullptr;
    }
    GameObject& root = runtime.CreateObject("Service", &room);
    auto& group = root.AddComponent<Service::ServiceGroup>();
    group.SetGatheringPlace(&root.AddComponent<Gathering::EmptyGatheringPlace>());
    // First point number of each place id, from the configuration's order and point counts.
    std::map<int, int> firstPoint;
    std::map<int, int> pointCount;
    // The numbers run on from place to place. If the configuration lists place 7 with 3 points and
    // then place 4 with 2, place 7 starts at 1 and place 4 at 4. They follow the configured
    // counts, so a point the layout lacks leaves a gap instead of shifting the later places.
    int next = 1;
    // Without a configuration both maps stay empty. The loop below then leaves out every layout
    // place with a warning, and the group is built with an empty list.
    if (config != nullptr) {
        for (const auto& place : config->ServicePlaces) {
            firstPoint[place.Id] = next;
            pointCount[place.Id] = place.PointsCount;
            next += place.PointsCount;
        }
    }
    std::vector<Service::ServicePlace*> list;
    for (const Level::ServicePlaceLayout& sp : layout.ServicePlaces) {
        if (!firstPoint.contains(sp.Id)) {
            Engine::Log::Warning(
                "[World] Room {} has a service place {} its configuration lacks; it is left out", layout.Id,
                sp.Id);
            continue;
        }
        GameObject& placeObject = runtime.CreateObject("Service place " + std::to_string(sp.Id), &root);
        auto& place = placeObject.AddComponent<Service::ServicePlace>();
        place.SetId(sp.Id);
        std::vector<Service::ServicePoint*> points;
        // The smaller count wins: 3 configured points with 2 drawn ones give 2, and 2 configured
        // with 5 drawn give 2 as well. The id is known to be in the map, since places missing from
        // it were skipped above.
        const int count = std::min(pointCount[sp.Id], static_cast<int>(sp.Points.size()));
        for (int k = 0; k < count; ++k) {
            const Level::LayoutPoint& p = sp.Points[static_cast<std::size_t>(k)];
            GameObject& spot = PointAt(runtime, placeObject, p.Id, p.At, p.Rotation);
            Service::ServicePoint* point = nullptr;
            Interactable::Queueable::QueueBehaviour* queue = nullptr;
            // The queue is looked up by the name the place gives. When it is not found, the
            // pointer stays null and the first point is built like the others, so the place still
            // serves visitors.
            if (sp.PointKind == Level::ServicePointKind::Queue && k == 0 && places != nullptr) {
                const auto it = places->Queues.find(sp.Queue);
                queue = it != places->Queues.end() ? it->second : nullptr;
                if (queue == nullptr) {
                    Engine::Log::Warning(
                        "[World] Room {} service place {} names no queue the room has ('{}'); "
                        "its points serve one visitor each",
                        layout.Id, sp.Id, sp.Queue);
                }
            }
            if (queue != nullptr) {
                // The place's first point serves the head of the room's queue; its other points (a queue
                // has one head) serve one visitor each.
                auto& queuePoint = spot.AddComponent<Service::QueueServicePoint>();
                queuePoint.SetQueue(queue);
                // The output point is optional and the first one listed is used. It becomes a
                // gathering place of its own, handed to the queue point.
                if (!sp.OutputPoints.empty()) {
                    const Level::LayoutPoint& out = sp.OutputPoints.front();
                    GameObject& outObject = PointAt(runtime, placeObject, out.Id, out.At, out.Rotation);
                    auto& output = outObject.AddComponent<Gathering::LimitedGatheringPlace>();
                    output.SetTargetPoint(&outObject);
                    queuePoint.SetOutputPoint(&output);
                }
                point = &queuePoint;
            } else {
                auto& inspection = spot.AddComponent<Interactable::Inspection::RotateInspectionPoint>();
                inspection.SetInfiniteTime(true);
                auto& single = spot.AddComponent<Service::SingleServicePoint>();
                single.SetInteractionPoint(&inspection);
                point = &single;
            }
            // Both kinds of point get their number here. In a place that starts at 4, the point
            // with k = 1 becomes number 5. The order of the layout's points therefore decides
            // which configured number a spot gets.
            point->SetId(firstPoint[sp.Id] + k);
            // The coin effect comes first because both the activator and the tap handler below are
            // given its address.
            auto& money = spot.AddComponent<Particles::MoneyParticle>();
            spot.AddComponent<ServicePointMoneyParticleActivator>().Setup(point, &money);
            // The point's timer over it while it serves; a tap on the point speeds the service up and
            // shows the coins.
            auto& selectable = spot.AddComponent<Vorn::Common::Selectable::SelectableBehaviour>();
            spot.AddComponent<Service::ServicePlaceTimerDisplay>().SetServicePlace(point);
            spot.AddComponent<Service::ServicePlaceTimerAcceleration>().SetServicePlace(point, &selectable);
            spot.AddComponent<Particles::MoneyParticleSelectable>().Setup(&money, &selectable);
            points.push_back(point);
        }
        place.SetPoints(points);
        list.push_back(&place);
    }
    group.SetServicePlaces(list);
    return &group;
}

// Finds the wait area built for the first one in the layout; further ones are not looked at. The
// result is null when the layout has none, when no places were passed in or when the id was not
// built, and MakeRoom hands that null on.
Interactable::Wait::WaitAreaBehaviour* RoomWaitArea(const Level::RoomLayout& layout,
                                                    const Level::RoomPlaces* places) {
    if (places == nullptr || layout.WaitAreas.empty()) {
        return nullptr;
    }
    const auto it = places->WaitAreas.find(layout.WaitAreas.front().Id);
    return it != places->WaitAreas.end() ? it->second : nullptr;
}

// Returns the new component as its base type, so MakeRoom can pick among the kinds and then set
// them up along one path.
template <class Kind> Rooms::RoutingRoom& AddRouting(GameObject& object) {
    return object.AddComponent<Kind>();
}

} // namespace

// [SECTION] Rooms
Rooms::Room& MakeRoom(Engine::Runtime& runtime, GameObject& object, const Level::RoomLayout& layout,
                      const Level::RoomPlaces* places, const Core::World::Rooms::RoomState* state) {
    // Stays null for an empty room and for a kind that is not recognised. Both end in the branch
    // below that adds an EmptyRoom.
    Rooms::RoutingRoom* routing = nullptr;
    const std::string& kind = layout.Kind;
    if (kind == "PrisonCellRoom") {
        routing = &AddRouting<Rooms::PrisonCellRoom>(object);
    } else if (kind == "PrisonYardRoom") {
        routing = &AddRouting<Rooms::PrisonYardRoom>(object);
    } else if (kind == "DiningRoom") {
        routing = &AddRouting<Rooms::DiningRoom>(object);
    } else if (kind == "QueueRoom") {
        routing = &AddRouting<Rooms::QueueRoom>(object);
    } else if (kind == "WaitAreaQueueRoom") {
        routing = &AddRouting<Rooms::WaitAreaQueueRoom>(object);
    } else if (kind == "WaitAreaQueueContentRoom") {
        routing = &AddRouting<Rooms::WaitAreaQueueContentRoom>(object);
    } else if (kind != "EmptyRoom") {
        Engine::Log::Warning("[World] Room {} has an unknown kind '{}'; it takes no one", layout.Id, kind);
    }
    if (routing == nullptr) {
        // Even a room that takes no one gets a component with its id, so the layout's room is
        // still represented by a Room and the caller has something to refer to.
        Rooms::Room& room = object.AddComponent<Rooms::EmptyRoom>();
        room.SetId(layout.Id);
        return room;
    }
    routing->SetId(layout.Id);
    routing->SetEntrance(&BuildEntrance(runtime, object, layout));
    routing->SetWaitArea(RoomWaitArea(layout, places));
    // The service numbering needs the configuration held by the room's state. A room without a
    // state passes null here, and its service group, if the layout asks for one, is left without
    // places.
    routing->SetServiceGroup(
        BuildService(runtime, object, layout, places, state != nullptr ? &state->Config() : nullptr));
    return *routing;
}

// [SECTION] Prison
namespace {

// The first and last room id of a block's "first-last" range; false when it does not read.
bool ParseCellIds(const std::string& text, int& first, int& last) {
    // Splits at the first dash, so "12-18" gives 12 and 18. Text without a dash fails and leaves
    // both numbers untouched.
    const auto dash = text.find('-');
    if (dash == std::string::npos) {
        return false;
    }
    const char* begin = text.data();
    // A half with no digits fails, as in "12-" or "-18", and so does a space right after the dash,
    // since from_chars does not skip blanks. In "12-" the first number has already been written by
    // then, so callers must go by the result and not by the values.
    const auto a = std::from_chars(begin, begin + dash, first);
    const auto b = std::from_chars(begin + dash + 1, begin + text.size(), last);
    return a.ec == std::errc{} && b.ec == std::errc{};
}

// A schedule room of a block must give its visitors back at a task change.
void CheckScheduleRoom(Rooms::Room* room, int blockId, const char* role, int roomId) {
    if (room == nullptr) {
        // Id 0 means the block has no such room by design, so it passes without a word. Another id
        // with no room behind it is a mismatch between block and level and is logged. The check
        // reports and changes nothing: the block is built with the rooms it was given.
        if (roomId != 0) {
            Engine::Log::Warning("[World] Block {} names room {} as its {}, which the level lacks", blockId,
                                 roomId, role);
        }
        return;
    }
    // A room that is not a RoutingRoom fails the cast and gets the same warning as one that says
    // it does not give visitors back. PrisonBlock::StopPrisoners depends on getting them back
    // before the next task starts.
    auto* routing = dynamic_cast<Rooms::RoutingRoom*>(room);
    if (routing == nullptr || !routing->GivesVisitorsBack()) {
        Engine::Log::Warning(
            "[World] Block {} uses room {} as its {}, a kind that cannot give its visitors back at "
            "a task change; its prisoners may be held by two places",
            blockId, roomId, role);
    }
}

Interactable::InteractionPointGroup* BuildBeds(Engine::Runtime& runtime, GameObject& room,
                                               const Level::RoomLayout& layout) {
    // The group is made even when the layout has no beds, so the cell receives a valid pointer to
    // an empty group. The beds keep the layout's order.
    GameObject& object = runtime.CreateObject("Beds", &room);
    std::vector<Interactable::Common::InteractionPoint*> beds;
    for (const Level::LayoutPoint& p : layout.BedPoints) {
        auto& bed = PointAt(runtime, object, p.Id, p.At, p.Rotation)
                        .AddComponent<Interactable::Inspection::RotateInspectionPoint>();
        bed.SetInfiniteTime(true); // a prisoner keeps its bed until the next task sends it elsewhere
        beds.push_back(&bed);
    }
    auto& group = object.AddComponent<Interactable::InteractionPointGroup>();
    group.SetPoints(beds);
    return &group;
}

// The building timer a block's or a sector's opener shows (the field draws it as a countdown).
Vorn::Time::Timer::TimerDisplay& OpenerTimer(Engine::Runtime& runtime, GameObject& part) {
    // The timer sits on a child object of its own because the opener switches on the timer's
    // object when it wakes; on the part itself that would switch the whole block or sector.
    return runtime.CreateObject("Building Timer", &part).AddComponent<Vorn::Time::Timer::TimerDisplay>();
}

} // namespace

// Builds from the inside out: cells, then their block, then the sector, then the prison, because
// the outer parts take pointers to the inner ones. The rooms must exist already, since cells and
// schedule rooms are found by id. Saved states are attached here, but the prison starts using them
// in Prison::Init.
PrisonParts BuildPrison(Engine::Runtime& runtime, GameObject& root, Level::LevelRoot& level,
                        Core::World::WorldState& state, const TotalRooms& rooms) {
    const Level::LevelLayout& layout = level.Layout();
    auto& business = state.Business();
    GameObject& prisonObject = runtime.CreateObject("Prison", &root);
    // Turns a room id into a pointer. Id 0 and an id the level lacks both give null, so
    // CheckScheduleRoom is passed the id as well to tell the two apart.
    auto room = [&rooms](int id) {
        Rooms::Room* found = nullptr;
        return id != 0 && rooms.TryGetRoomById(id, found) ? found : nullptr;
    };
    std::vector<Prisonable::PrisonSector*> sectors;
    for (const Level::SectorLayout& s : layout.Prison.Sectors) {
        GameObject& sectorObject = runtime.CreateObject("Sector " + std::to_string(s.Id), &prisonObject);
        std::vector<Prisonable::PrisonBlock*> blocks;
        // May be null when the saved prison has no such sector. The sector and its blocks are
        // still built, but without the range check and without openers.
        auto* sectorState = business.Prison().GetItem(s.Id);
        for (const Level::BlockLayout& b : s.Blocks) {
            GameObject& blockObject = runtime.CreateObject("Block " + std::to_string(b.Id), &sectorObject);
            std::vector<Prisonable::Cells::PrisonCell*> cells;
            std::vector<int> cellIds; // the ids of the cells built
            for (int cellId : b.Cells) {
                Rooms::Room* cellRoom = room(cellId);
                GameObject* cellObject = level.FindRoom(cellId);
                const Level::RoomLayout* cellLayout = layout.FindRoom(cellId);
                // A cell needs its room, its object and its layout. If one is absent, that cell
                // alone is skipped, and cells and cellIds stay in step because both are filled at
                // the end of the pass.
                if (cellRoom == nullptr || cellObject == nullptr || cellLayout == nullptr) {
                    Engine::Log::Warning("[World] Block {} names cell {}, which the level lacks", b.Id,
                                         cellId);
                    continue;
                }
                // The cell is added to the room's own object, next to the room component made
                // earlier, and the viewing component goes there too. The beds become a child of
                // it.
                auto& cell = cellObject->AddComponent<Prisonable::Cells::PrisonCell>();
                cell.Setup(cellRoom, &cellObject->AddComponent<Prisonable::Cells::PrisonCellViewing>(),
                           BuildBeds(runtime, *cellObject, *cellLayout));
                cells.push_back(&cell);
                cellIds.push_back(cellId);
            }
            // The cells must be the block's configured range, so its places and its prisoners agree;
            // a block whose range does not read counts the places of the cells built here instead.
            auto* blockState = sectorState != nullptr ? sectorState->GetItem(b.Id) : nullptr;
            int first = 0, last = -1;
            if (blockState != nullptr && !blockState->HasCellRange()) {
                Engine::Log::Warning("[World] Block {} has no readable cell range; it counts the {} cells "
                                     "of the level",
                                     b.Id, cellIds.size());
                // Hands over the ids that were really built, not the list in the layout, so a
                // skipped cell adds no place to the block's count.
                blockState->UseLevelCells(cellIds);
            }
            if (blockState != nullptr && ParseCellIds(blockState->Config().CellIds, first, last)) {
                std::vector<int> expected;
                // "4-7" expands to 4, 5, 6, 7. The comparison is with the layout's list and
                // includes the order, so 4, 5, 7, 6 is reported as well: PrisonCells relies on
                // ascending ids. A mismatch is logged and the level's cells stay in use.
                for (int id = first; id <= last; ++id) {
                    expected.push_back(id);
                }
                if (expected != b.Cells) {
                    Engine::Log::Warning(
                        "[World] Block {} has cells {}-{} in its configuration but {} different ones "
                        "in the level; its places and its prisoners will not agree",
                        b.Id, first, last, b.Cells.size());
                }
            }
            auto& prisonCells = blockObject.AddComponent<Prisonable::Cells::PrisonCells>();
            prisonCells.SetCells(cells);
            // The values fill the struct in field order: bathroom, dining room, yard. The three
            // fields have the same type, so a swap would compile and send prisoners to the wrong
            // room.
            Prisonable::PrisonBlock::Rooms blockRooms{room(b.Bathroom), room(b.DiningRoom),
                                                      room(b.PrisonYardRoom)};
            CheckScheduleRoom(blockRooms.Bathroom, b.Id, "bathroom", b.Bathroom);
            CheckScheduleRoom(blockRooms.DiningRoom, b.Id, "dining room", b.DiningRoom);
            CheckScheduleRoom(blockRooms.PrisonYardRoom, b.Id, "yard", b.PrisonYardRoom);
            auto& block = blockObject.AddComponent<Prisonable::PrisonBlock>();
            // The way may be null when the level has none by that name; the block then treats the
            // walk in as finished at once.
            block.Setup(b.Id, level.FindWay(b.InsideWay), &prisonCells, blockRooms);
            blocks.push_back(&block);
            // A block without a saved state gets no opener, as there is nothing to count down or
            // to follow. Setup follows directly on AddComponent because the opener's Awake gives
            // up when it has no state.
            if (auto* openable = business.Prison().GetItem(s.Id)) {
                if (auto* blockOpenState = openable->GetItem(b.Id)) {
                    blockObject.AddComponent<Prisonable::PrisonBlockOpener>().Setup(
                        blockOpenState, &OpenerTimer(runtime, blockObject));
                }
            }
        }
        auto& sector = sectorObject.AddComponent<Prisonable::PrisonSector>();
        // Blocks and sectors keep the layout's order. For the sectors that order decides which one
        // Prison::TryAddPrisoner fills first.
        sector.Setup(s.Id, level.FindWay(s.InsideWay), blocks);
        sectors.push_back(&sector);
        if (auto* sectorOpenState = business.Prison().GetItem(s.Id)) {
            sectorObject.AddComponent<Prisonable::PrisonSectorOpener>().Setup(
                sectorOpenState, &OpenerTimer(runtime, sectorObject));
        }
    }

    GameObject& outsideObject = runtime.CreateObject("Outside", &prisonObject);
    Gathering::GatheringPlace* outsidePoint = nullptr;
    // The outside point is optional. When the level lacks it, the outside way is set up with a
    // null gathering place.
    if (GameObject* point = level.FindPoint(layout.Prison.OutsidePoint)) {
        auto& place = outsideObject.AddComponent<Gathering::LimitedGatheringPlace>();
        place.SetTargetPoint(point);
        outsidePoint = &place;
    }
    auto& outside = outsideObject.AddComponent<Prisonable::PrisonOutsideWay>();
    outside.Setup(outsidePoint, level.FindWay(layout.Prison.OutsideWay));

    PrisonParts parts;
    parts.Prison = &prisonObject.AddComponent<Prisonable::Prison>();
    parts.Prison->Setup(&outside, sectors);
    // The prison keeps these addresses and does not copy the states, so the world state must
    // outlive it. They have to be set before Prison::Init, which otherwise logs an error and
    // leaves the prison empty.
    parts.Prison->SetStates(&business.Prison(), &business.Schedule());
    parts.Release = &prisonObject.AddComponent<Prisonable::PrisonersRelease>();
    parts.Release->Setup(parts.Prison, &business.Prison(), &state.WorldTime(),
                         &business.Schedule().Config().PrisonersRelease);
    return parts;
}

// [SECTION] Patrols
void BuildPatrols(Engine::Runtime& runtime, GameObject& root, Level::LevelRoot& level) {
    // Guards and patrols share this parent. The guards are made from templates, while the Patrol
    // component that drives them sits on a separate object for each way found.
    GameObject& guards = runtime.CreateObject("Guards", &root);
    for (const Level::PatrolLayout& p : level.Layout().Patrols) {
        Ways::Way* way = level.FindWay(p.Way);
        if (way == nullptr) {
            Engine::Log::Warning("[World] The patrol way '{}' is missing; the patrol is left out", p.Way);
            continue;
        }
        std::vector<Prisonable::Patrol::PatrolData> data;
        for (const Level::GuardLayout& g : p.Guards) {
            GameObject* guard = runtime.Instantiate(g.Template, &guards);
            auto* visitor = guard != nullptr ? guard->GetComponent<Visitors::Common::Visitor>() : nullptr;
            // A template that yields no object, or an object without a Visitor, adds no entry, so
            // the patrol runs with the guards that remain.
            if (visitor != nullptr) {
                data.push_back({visitor, g.StartPoint});
            }
        }
        // The way and the guards are set before the patrol starts, because Patrol::Start reads
        // both once and does nothing without a way. The list is moved, as it is not needed here
        // any more.
        runtime.CreateObject("Patrol " + p.Way, &guards)
            .AddComponent<Prisonable::Patrol>()
            .Setup(way, std::move(data));
    }
}

// [SECTION] Arrival
namespace {

Engine::Ease EaseNamed(const std::string& name) {
    // The table is built on the first call and then kept. Names must match exactly, including
    // capitals: "InQuad" is found, while "inQuad" or a name not listed falls through to Linear.
    static const std::pair<const char*, Engine::Ease> eases[] = {
        {"Linear", Engine::Ease::Linear},         {"InQuad", Engine::Ease::InQuad},
        {"OutQuad", Engine::Ease::OutQuad},       {"InOutQuad", Engine::Ease::InOutQuad},
        {"InCubic", Engine::Ease::InCubic},       {"OutCubic", Engine::Ease::OutCubic},
        {"InOutCubic", Engine::Ease::InOutCubic}, {"InSine", Engine::Ease::InSine},
        {"OutSine", Engine::Ease::OutSine},       {"InOutSine", Engine::Ease::InOutSine},
        {"OutBack", Engine::Ease::OutBack}};
    for (const auto& [known, ease] : eases) {
        if (name == known) {
            return ease;
        }
    }
    return Engine::Ease::Linear;
}

// Makes one leg of the van's drive on an object of its own. A leg with its own spline follows
// that; otherwise it shares the road's spline, so the way in and the way out can use the same
// path, with Backwards set per leg. The path is null when neither exists.
VehiclesWays::SingleVehicleWay& BuildLeg(Engine::Runtime& runtime, GameObject& parent,
                                         const std::string& name, const Level::VanMoveLayout& move,
                                         const Engine::Spline* road) {
    auto& way = runtime.CreateObject(name, &parent).AddComponent<VehiclesWays::SingleVehicleWay>();
    const Engine::Spline* path = road;
    if (!move.Spline.empty()) {
        // The way takes over the new spline, so the plain pointer kept in the movement data lives
        // as long as the way that uses it. The road's spline is borrowed.
        path = &way.OwnPath(std::make_unique<Engine::Spline>(move.Spline));
    }
    way.SetMovementData({path, move.Backwards, move.Speed, EaseNamed(move.Ease)});
    return way;
}

} // namespace

// Builds the admission first, as it is wanted even in a level without vans, and then the van's
// route and the unloading. With no van road it returns early and parts.Arrival keeps its initial
// value, so callers must be ready for an arrival that was not built.
ArrivalParts BuildArrival(Engine::Runtime& runtime, GameObject& root, Level::LevelRoot& level,
                          Core::World::WorldState& state, const TotalRooms& rooms,
                          Prisonable::Prison* prison) {
    namespace Transportation = Prisonable::Arrival::Transportation;
    GameObject& object = runtime.CreateObject("Arrival", &root);
    ArrivalParts parts;
    Rooms::Room* admissionRoom = nullptr;
    // A missing room is logged but does not stop the build; the admission is then set up with a
    // null room.
    if (!rooms.TryGetRoomById(AdmissionRoomId, admissionRoom)) {
        Engine::Log::Warning("[World] The level has no admission room {}; no prisoner is admitted",
                             AdmissionRoomId);
    }
    parts.Admission = &object.AddComponent<Prisonable::Arrival::PrisonAdmission>();
    parts.Admission->Setup(admissionRoom, prison, &state.Business().Prison());

    const auto& roads = level.Layout().VanRoads;
    if (roads.empty()) {
        Engine::Log::Warning("[World] The level has no van road; no van comes");
        return parts;
    }
    // The first road is the one in use; further roads in the layout are not read.
    const Level::VanRoadLayout& road = roads.front();
    const Engine::Spline* spline = level.VanRoad(road.Id);
    auto& creator = object.AddComponent<Transportation::PrisonVanCreator>();
    std::vector<Transportation::PrisonVan*> vans;
    // The vans are objects the level already holds. Each gets its PrisonVan component here, and
    // the creator receives them in the level's order.
    for (GameObject* van : level.Vans()) {
        vans.push_back(&van->AddComponent<Transportation::PrisonVan>());
    }
    creator.SetVans(vans);
    auto& inside = BuildLeg(runtime, object, "Road in", road.Inside, spline);
    auto& outside = BuildLeg(runtime, object, "Road out", road.Outside, spline);
    // The van starts at distance 0 of the road's spline. Without a spline it starts where it
    // waits. Both cases take the waiting point's rotation.
    GameObject& spawn =
        PointAt(runtime, object, "Van spawn", spline != nullptr ? spline->PointAtDistance(0) : road.Wait.At,
                road.Wait.Rotation);
    GameObject& wait = PointAt(runtime, object, "Van wait", road.Wait.At, road.Wait.Rotation);
    // Despite its name, road.Spawn is not where the van starts; that is the object made above.
    // This point goes to the unloading as its spawn point.
    GameObject& door = PointAt(runtime, object, "Van door", road.Spawn.At, road.Spawn.Rotation);
    auto& route = object.AddComponent<Transportation::PrisonVanRoute>();
    // Spawn and wait are passed as the same kind of pointer, so their order matters: the start of
    // the drive first, then the stop.
    route.Setup(&creator, &inside, &outside, &spawn, &wait);
    auto& unloading = object.AddComponent<Transportation::PrisonersUnloading>();
    unloading.SetSpawnPoint(&door);
    parts.Arrival = &object.AddComponent<Prisonable::Arrival::PrisonArrival>();
    // Comes last because it ties together the route, the unloading and the admission, which all
    // have to exist by now. The world time is passed by address, like the states given to the
    // prison.
    parts.Arrival->Setup(&route, &unloading, parts.Admission, &state.WorldTime());
    return parts;
}

} // namespace Game::GameWorld::Build
