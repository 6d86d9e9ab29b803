/*
 * Turns a list of PlaceSpec into a running service in two halves that must agree: first the
 * configs and the saved state, then the scene objects. The halves are matched by place ids counted
 * from 1 in the order of the specs. The group is given the state last, after its places and
 * gathering spot are set and one step has run. BuiltService owns the configs and the state; its
 * raw pointers lead to components made in the harness's runtime, so they are of use only while
 * that runtime lives.
 */
#pragma once
// A service built by hand on the scenario hall: a service state made from place configs, a gathering
// spot, and places of single points (inspection points of unlimited time) or queue points.

#include "movement/Interactable/Gathering/LimitedGatheringPlace.h"
#include "movement/Interactable/Inspection/InspectionPoint.h"
#include "movement/Places/PlacesTestSupport.h"
#include "prison_world/Rooms/Service/QueueServicePoint.h"
#include "prison_world/Rooms/Service/ServiceGroup.h"
#include "prison_world/Rooms/Service/ServicePlace.h"
#include "prison_world/Rooms/Service/SingleServicePoint.h"
#include "world_state/Service/ServiceState.h"

#include <memory>
#include <vector>

namespace ServiceTests {

namespace Service = Game::GameWorld::Rooms::Service;
namespace StateService = Game::Core::World::Rooms::Service;
using Game::Visitors::Common::Visitor;

// Places differ only in id, number of points and time; the bonus type and the upgrade data are the
// same for all of them.
inline Game::Improved::Data::ImprovedConfig PlaceConfig(int id, int points, double seconds) {
    Game::Improved::Data::ImprovedConfig config;
    config.Id = id;
    config.PointsCount = points;
    config.InteractTime = seconds;
    config.BonusType = Game::Improved::Data::ImprovedBonusType::ServiceTime;
    config.UpgradeLevelData = {0, 10, 2, 0, 5};
    return config;
}

// Places given as (points, seconds, bought); points numbered from 1 over all places.
struct PlaceSpec {
    int Points = 1;
    double Seconds = 5;
    bool Bought = true;
    bool Queue = false; // one queue point with a queue of three spots instead of single points
};

// Pass a fresh one to each BuildService call: Configs, Points and Queues are appended to, while
// Places is replaced, so a second build would mix old entries with new ones.
struct BuiltService {
    std::vector<Game::Improved::Data::ImprovedConfig> Configs;
    std::unique_ptr<StateService::ServiceState> State;
    Service::ServiceGroup* Group = nullptr;
    Game::Interactable::Gathering::LimitedGatheringPlace* Gathering = nullptr;
    std::vector<Service::ServicePlace*> Places;
    // In id order over all places: the point with id n is at index n - 1.
    std::vector<Service::ServicePoint*> Points;
    // Only queue places add an entry, so an index here is not a place index.
    std::vector<Game::Interactable::Queueable::Queue*> Queues;
};

inline void BuildService(Scenario::Harness& world, BuiltService& out, const std::vector<PlaceSpec>& specs,
                         const std::vector<StateService::Data::ServicePointStateData>& savedPoints = {}) {
    std::vector<Game::Improved::Data::ImprovedStateData> places;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        // A queue place is configured with one point whatever its Points says, to match the single
        // QueueServicePoint built for it below.
        out.Configs.push_back(PlaceConfig(id, specs[i].Queue ? 1 : specs[i].Points, specs[i].Seconds));
        places.push_back({id, specs[i].Bought ? 1 : 0});
    }
    out.State = std::make_unique<StateService::ServiceState>(places, savedPoints, out.Configs);

    Engine::GameObject& root = world.Runtime.CreateObject("Service");
    out.Group = &root.AddComponent<Service::ServiceGroup>();
    Engine::GameObject& gather = world.Runtime.CreateObject("Gathering", &root);
    gather.SetPosition({12, 0, 4});
    out.Gathering = &gather.AddComponent<Game::Interactable::Gathering::LimitedGatheringPlace>();
    out.Gathering->SetTargetPoint(&gather);
    out.Group->SetGatheringPlace(out.Gathering);

    // Runs on from place to place: specs with two points, a queue and one point get ids 1 and 2,
    // then 3, then 4.
    int pointId = 1;
    std::vector<Service::ServicePlace*> placeList;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        Engine::GameObject& placeObject = world.Runtime.CreateObject("Place", &root);
        auto& place = placeObject.AddComponent<Service::ServicePlace>();
        place.SetId(static_cast<int>(i) + 1);
        std::vector<Service::ServicePoint*> points;
        // Places start 5 apart (x = 4, 9, 14) and single points stand 1 apart, so a sixth point
        // would land on the first spot of the next place.
        const float x = 4.0f + 5.0f * static_cast<float>(i);
        if (specs[i].Queue) {
            auto& queue = PlacesTests::MakeQueue(world, x, 10, 3);
            auto& point = placeObject.AddComponent<Service::QueueServicePoint>();
            point.SetId(pointId++);
            point.SetQueue(&queue);
            points.push_back(&point);
            out.Queues.push_back(&queue);
        } else {
            for (int p = 0; p < specs[i].Points; ++p) {
                Engine::GameObject& spot = world.Runtime.CreateObject("Counter", &placeObject);
                spot.SetPosition({x + static_cast<float>(p), 0, 12});
                auto& inspection = spot.AddComponent<Game::Interactable::Inspection::InspectionPoint>();
                inspection.SetInfiniteTime(true);
                auto& point = spot.AddComponent<Service::SingleServicePoint>();
                point.SetId(pointId++);
                point.SetInteractionPoint(&inspection);
                points.push_back(&point);
            }
        }
        place.SetPoints(points);
        out.Points.insert(out.Points.end(), points.begin(), points.end());
        placeList.push_back(&place);
    }
    out.Group->SetServicePlaces(placeList);
    out.Places = placeList;
    world.Step();
    out.Group->Init(*out.State);
}

} // namespace ServiceTests
