// Building a room's places from its layout: queues and queue groups, wait areas, their groups and
// queue + area pairs, gathering zones, the interaction places of its content pieces and the wait spots.

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "movement/Interactable/Common/EmptyInteractionPlace.h"
#include "movement/Interactable/Common/InteractionPointGroup.h"
#include "movement/Interactable/Gathering/CircleGatheringPlace.h"
#include "movement/Interactable/Gathering/GatheringPoint.h"
#include "movement/Interactable/Gathering/SquareGatheringPlace.h"
#include "movement/Interactable/Inspection/InspectionPlace.h"
#include "movement/Interactable/Inspection/InspectionPoint.h"
#include "movement/Interactable/Queueable/Queue.h"
#include "movement/Interactable/Queueable/QueueGroup.h"
#include "movement/Interactable/Rest/RestPlace.h"
#include "movement/Interactable/Rest/RestPoint.h"
#include "movement/Interactable/Wait/QueueWaitArea.h"
#include "movement/Interactable/Wait/WaitArea.h"
#include "movement/Interactable/Wait/WaitAreaGroup.h"
#include "movement/Interactable/Wait/WaitPoint.h"
#include "movement/Level/LevelRoot.h"

namespace Game::Level {

using Engine::GameObject;
namespace Common = Interactable::Common;
namespace Queueable = Interactable::Queueable;
namespace Wait = Interactable::Wait;
namespace Gathering = Interactable::Gathering;

namespace {

// The point object the level made for a layout point, or a new one under the parent.
GameObject& PointObject(Engine::Runtime& runtime, LevelRoot& level, GameObject& parent,
                        const LayoutPoint& p) {
    if (!p.Id.empty()) {
        // The Rooms step has already made the room's named queue, content, service and bed points,
        // so this lookup puts the new component on the very object that FindPoint returns.
        if (GameObject* known = level.FindPoint(p.Id)) {
            return *known;
        }
    }
    // An object made here is not entered in the level's point map. That covers every unnamed
    // point, and also a rest, exit or wait spot whose id no earlier step registered; asking for
    // such an id twice makes two objects.
    GameObject& object = runtime.CreateObject(p.Id.empty() ? "spot" : p.Id, &parent);
    object.SetPosition(p.At);
    object.SetRotation(p.Rotation);
    return object;
}

// Makes one "Place" object under the piece and puts a component on it chosen by the layout's kind.
// Each branch sets the result pointer, which the shared ending relies on, so a new case must set
// it too.
Common::InteractionPlace& BuildContentPlace(Engine::Runtime& runtime, LevelRoot& level, GameObject& piece,
                                            const ContentPlaceLayout& place) {
    GameObject& object = runtime.CreateObject("Place", &piece);
    std::vector<Common::InteractionPoint*> points;
    Common::InteractionPlace* built = nullptr;
    switch (place.Kind) {
    case PointKind::Empty:
        built = &object.AddComponent<Common::EmptyInteractionPlace>();
        break;
    // The three lists run in parallel: entry i of the points, rest spots and exit spots describes
    // one resting position. The layout must therefore hold at least as many rest and exit spots as
    // points.
    case PointKind::Rest: {
        for (std::size_t i = 0; i < place.Points.size(); ++i) {
            GameObject& entry = PointObject(runtime, level, object, place.Points[i]);
            GameObject& rest = PointObject(runtime, level, object, place.RestSpots[i]);
            GameObject& exit = PointObject(runtime, level, object, place.ExitSpots[i]);
            // The gathering point and the rest point sit on the same entry object. The gathering
            // point comes first because the rest point's setup takes its address.
            auto& input = entry.AddComponent<Gathering::GatheringPoint>();
            auto& point = entry.AddComponent<Interactable::Rest::RestPoint>();
            point.Setup(&input, &rest, &exit);
            point.SetInfiniteTime(place.InfiniteTime);
            points.push_back(&point);
        }
        auto& rest = object.AddComponent<Interactable::Rest::RestPlace>();
        rest.SetPoints(points);
        built = &rest;
        break;
    }
    // Every kind other than Empty and Rest ends up here as an inspection place. Only the component
    // on each spot differs: a wait point, a rotating inspection point or a plain one.
    default: {
        for (const LayoutPoint& p : place.Points) {
            GameObject& spot = PointObject(runtime, level, object, p);
            if (place.Kind == PointKind::Wait) {
                points.push_back(&spot.AddComponent<Wait::WaitPoint>());
                // Wait points leave the loop early, so the layout's infinite time flag is not
                // applied to them.
                continue;
            }
            Interactable::Inspection::InspectionPoint* point = nullptr;
            if (place.Kind == PointKind::RotateInspection) {
                point = &spot.AddComponent<Interactable::Inspection::RotateInspectionPoint>();
            } else {
                point = &spot.AddComponent<Interactable::Inspection::InspectionPoint>();
            }
            point->SetInfiniteTime(place.InfiniteTime);
            points.push_back(point);
        }
        auto& inspection = object.AddComponent<Interactable::Inspection::InspectionPlace>();
        inspection.SetPoints(points);
        built = &inspection;
        break;
    }
    }
    // The count comes from the layout and not from the number of points, so an empty place, which
    // has none, gets one as well.
    built->SetPlaceCount(place.PlaceCount);
    return *built;
}

} // namespace

// Order matters here: queues come before their groups, areas before theirs, and the queue + area
// pairs last, since each stage looks up by id what the former ones stored. The maps hold plain
// pointers to components that live on objects under the room.
void BuildRoomPlaces(Engine::Runtime& runtime, LevelRoot& level, GameObject& room, const RoomLayout& layout) {
    // This creates the entry even when the room's layout lists nothing, so Places() returns null
    // only for a room that was not built. References into a std::map stay valid while other rooms
    // are added.
    RoomPlaces& places = level._places[layout.Id];

    for (const QueueLayout& q : layout.Queues) {
        GameObject& object = runtime.CreateObject(q.Id, &room);
        std::vector<Queueable::QueuePoint*> points;
        for (const LayoutPoint& p : q.Points) {
            points.push_back(&PointObject(runtime, level, object, p).AddComponent<Queueable::QueuePoint>());
        }
        auto& queue = object.AddComponent<Queueable::Queue>();
        queue.SetPoints(std::move(points));
        places.Queues[q.Id] = &queue;
    }
    for (const QueueGroupLayout& g : layout.QueueGroups) {
        GameObject& object = runtime.CreateObject(g.Id, &room);
        std::vector<Queueable::Queue*> queues;
        for (const std::string& id : g.Queues) {
            // A group may list only plain queues, which the loop above has stored. The map holds
            // the base type, and the unchecked cast would be wrong for the id of another group.
            queues.push_back(static_cast<Queueable::Queue*>(places.Queues[id]));
        }
        auto& group = object.AddComponent<Queueable::QueueGroup>();
        group.SetQueues(std::move(queues));
        // Groups share the map with the queues, so whoever looks up an id need not know which it
        // gets. The ids must differ between the two, or the group replaces the queue.
        places.Queues[g.Id] = &group;
    }

    for (const WaitAreaLayout& w : layout.WaitAreas) {
        GameObject& object = runtime.CreateObject(w.Id, &room);
        // The object stands midway between the corners: with x running from 2 to 6 it is placed at
        // x = 4. The corners themselves go to the area below.
        object.SetPosition((w.TopLeft + w.BottomRight) * 0.5f);
        auto& area = object.AddComponent<Wait::WaitArea>();
        area.SetArea(w.TopLeft, w.BottomRight, w.Rotation);
        area.SetWaitingTime(w.Infinite, w.WaitingSeconds);
        area.SetPlaceCount(w.PlaceCount);
        places.WaitAreas[w.Id] = &area;
    }
    for (const WaitAreaGroupLayout& g : layout.WaitAreaGroups) {
        GameObject& object = runtime.CreateObject(g.Id, &room);
        std::vector<Wait::WaitAreaBehaviour*> areas;
        for (const std::string& id : g.Areas) {
            // No cast is needed, as the group takes the base type. It can thus hold a group listed
            // before it, but not a queue + area pair, which is built only afterwards.
            areas.push_back(places.WaitAreas[id]);
        }
        auto& group = object.AddComponent<Wait::WaitAreaGroup>();
        group.SetAreas(std::move(areas));
        places.WaitAreas[g.Id] = &group;
    }
    for (const QueueWaitAreaLayout& q : layout.QueueWaitAreas) {
        GameObject& object = runtime.CreateObject(q.Id, &room);
        auto& pair = object.AddComponent<Wait::QueueWaitArea>();
        // Either id may name a group instead of a single queue or area, because both maps already
        // contain their groups.
        pair.Setup(places.Queues[q.Queue], places.WaitAreas[q.WaitArea]);
        places.WaitAreas[q.Id] = &pair;
    }

    for (const GatheringZoneLayout& g : layout.GatheringZones) {
        GameObject& object = runtime.CreateObject(g.Id, &room);
        // Any kind other than "Circle" is built as a square. A circle needs a centre and a
        // distance, a square its two corners, with its object midway between them.
        if (g.Kind == "Circle") {
            object.SetPosition(g.Center);
            auto& circle = object.AddComponent<Gathering::CircleGatheringPlace>();
            circle.SetTargetDistance(g.Distance);
            places.Gatherings[g.Id] = &circle;
        } else {
            object.SetPosition((g.TopLeft + g.BottomRight) * 0.5f);
            auto& square = object.AddComponent<Gathering::SquareGatheringPlace>();
            square.SetCorners(g.TopLeft, g.BottomRight);
            places.Gatherings[g.Id] = &square;
        }
    }

    for (const ContentPieceLayout& piece : layout.Content) {
        GameObject& object = runtime.CreateObject("Content " + std::to_string(piece.Id), &room);
        object.SetPosition(piece.Area.Center());
        // Two pieces with the same id would add to one list. A piece without places still gets an
        // entry, with an empty list.
        std::vector<Common::InteractionPlace*>& list = places.ContentPlaces[piece.Id];
        for (const ContentPlaceLayout& place : piece.Places) {
            list.push_back(&BuildContentPlace(runtime, level, object, place));
        }
    }

    // Without wait spots no object is made and the room's WaitSpots pointer stays null, so readers
    // have to test it.
    if (!layout.WaitSpots.empty()) {
        GameObject& object = runtime.CreateObject("Wait spots", &room);
        std::vector<Common::InteractionPoint*> points;
        for (const LayoutPoint& p : layout.WaitSpots) {
            // A wait spot is stood at for a while (the group gives each 10 seconds), then left.
            points.push_back(&PointObject(runtime, level, object, p)
                                  .AddComponent<Interactable::Inspection::RotateInspectionPoint>());
        }
        auto& group = object.AddComponent<Interactable::InteractionPointGroup>();
        group.SetPoints(std::move(points));
        places.WaitSpots = &group;
    }
}

} // namespace Game::Level
