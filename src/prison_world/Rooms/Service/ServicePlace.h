#pragma once
// ServicePlace: one upgradeable unit of a service (a counter, a row of showers) that the player buys;
// its points are the spots where visitors are served. Open once its improved state is bought; busy
// when every point is busy (queue points never are).
//
// A visitor handed to the place goes to a random point (the points are shuffled) that accepts it.

#include "movement/Visitors/IVisitorAdditive.h"
#include "prison_world/Improved/ImprovedStateIncludable.h"

#include <vector>

namespace Game::Core::World::Rooms::Service {
class ServiceState;
class ServicePlaceState;
} // namespace Game::Core::World::Rooms::Service

namespace Game::GameWorld::Rooms::Service {

class ServicePoint;
using Visitor = Visitors::Common::Visitor;

class ServicePlace final : public Improved::ImprovedStateIncludable {
public:
    // Scene data, before Init.
    void SetId(int id) { _id = id; }
    std::int32_t Id() const override { return _id; }
    void SetPoints(std::vector<ServicePoint*> points) { _points = std::move(points); }
    const std::vector<ServicePoint*>& Points() const { return _points; }

    Vorn::Sink<bool>& OpenChanged() { return _openChanged; }
    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }
    Vorn::Sink<>& VisitorCountValueChanged() { return _visitorCountChanged; }
    bool IsBusy() const { return _isBusy; }
    // Bought; false while not bound.
    bool IsOpen() const;
    int VisitorCount() const;
    Core::World::Rooms::Service::ServicePlaceState* PlaceState() const { return _placeState; }

    void Init(Core::World::Rooms::Service::ServiceState& state);
    int GetFreePlacesCount() const;
    bool TryAddVisitor(Visitor& visitor);
    bool TryLoadVisitor(Visitor& visitor);
    bool TryGetVisitor(Visitor*& visitor);
    ServicePoint* GetPointById(int id) const;

protected:
    void OnDestroy() override { _connections.clear(); }

private:
    void OnPointBusyChanged(bool isBusy);

    int _id = 0;
    std::vector<ServicePoint*> _points;
    Core::World::Rooms::Service::ServicePlaceState* _placeState = nullptr;
    bool _isBusy = false;
    Vorn::Event<bool> _openChanged;
    Delegates::VisitorLeft _visitorLeft;
    Vorn::Event<> _visitorCountChanged;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Game::GameWorld::Rooms::Service
