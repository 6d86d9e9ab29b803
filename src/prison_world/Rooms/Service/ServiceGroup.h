#pragma once
// ServiceGroup: the service of a room (its food counters, its showers). Visitors gather in front of it
// first; each one that has arrived is given the least occupied open place (ties to the earliest in the
// designers' order), which puts it on a random free point. The group is busy when its free points do
// not exceed the visitors already gathering.
//
// A visitor that finds no place after gathering, or whose place refuses it, leaves unserved through
// VisitorLeft, so no visitor is left held by nobody. Taking visitors out (a task change, a release)
// empties the gathering place first, then the places (their output points and queues, from the tail).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "movement/Visitors/IVisitorAdditive.h"

#include <vector>

namespace Game::Core::World::Rooms::Service {
class ServiceState;
}
namespace Game::Interactable::Gathering {
class GatheringPlace;
}

namespace Game::GameWorld::Rooms::Service {

class ServicePlace;
using Visitor = Visitors::Common::Visitor;

class ServiceGroup final : public Engine::Behaviour, public Visitors::IVisitorAdditive {
public:
    // Scene data, before Init.
    void SetGatheringPlace(Interactable::Gathering::GatheringPlace* place) { _gatheringPlace = place; }
    void SetServicePlaces(std::vector<ServicePlace*> places) { _servicePlaces = std::move(places); }
    Interactable::Gathering::GatheringPlace* GatheringPlace() const { return _gatheringPlace; }
    const std::vector<ServicePlace*>& ServicePlaces() const { return _servicePlaces; }

    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Vorn::Sink<>& VisitorCountValueChanged() { return _visitorCountChanged; }
    bool IsBusy() const { return _isBusy; }
    int VisitorCount() const;
    Core::World::Rooms::Service::ServiceState* State() const { return _state; }

    void Init(Core::World::Rooms::Service::ServiceState& state);
    // Free points less the visitors gathering; may be negative. Sets the busy flag.
    int GetFreePlacesCount();
    // The same count without touching the busy flag.
    int FreePlaces() const;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    ServicePlace* GetServicePlace(int id) const;
    // The least occupied open place that is not busy, ties to the earliest; nullptr when none.
    ServicePlace* TryGetFreeServicePlace() const;

protected:
    void OnDestroy() override { _connections.clear(); }

private:
    void SetIsBusy(bool isBusy);
    void OnGathered(Visitor& visitor);
    void OnPlaceLeft(Visitor& visitor);

    Interactable::Gathering::GatheringPlace* _gatheringPlace = nullptr;
    std::vector<ServicePlace*> _servicePlaces;
    Core::World::Rooms::Service::ServiceState* _state = nullptr;
    bool _isBusy = false;
    Vorn::Event<bool> _busyChanged;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway; // never fired
    Vorn::Event<> _visitorCountChanged;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Game::GameWorld::Rooms::Service
