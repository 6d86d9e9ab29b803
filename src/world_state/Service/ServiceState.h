#pragma once
// The service of a room: its places (upgradeable units, each with a fixed number of points), all
// points numbered from 1 in place order, the room's service flow, and Serviced for every completed
// service of any point.

#include "framework/Collections/ItemCollection.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Service/ServicePointState.h"

#include <map>
#include <memory>
#include <vector>

namespace Game::Core::World::Rooms::Service {

class ServicePlaceState final : public Improved::ImprovedState {
public:
    ServicePlaceState(const Improved::Data::ImprovedStateData& record,
                      const Improved::Data::ImprovedConfig& config);
    ~ServicePlaceState() override;

    Vorn::Sink<>& Serviced() { return _serviced; }
    void AddServicePoint(ServicePointState& point);
    const std::vector<ServicePointState*>& Points() const { return _points; }
    auto begin() const { return _points.begin(); }
    auto end() const { return _points.end(); }

private:
    void OnOpenChanged(bool isOpen);

    Vorn::Event<> _serviced;
    std::vector<ServicePointState*> _points; // owned by the service state
    std::vector<Vorn::ScopedConnection> _pointConnections;
};

// Services per minute of the bought places: the sum of 60 / service time over places above level 0.
class ServiceFlow final : public Vorn::Common::Values::IValue<double> {
public:
    explicit ServiceFlow(std::vector<ServicePlaceState*> places);

    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    bool IsExist() const { return !_places.empty(); }

private:
    void Compute();

    static constexpr double SecondsPerMinute = 60;
    Vorn::Event<double> _valueChanged;
    double _value = 0;
    std::vector<ServicePlaceState*> _places;
    std::vector<Vorn::ScopedConnection> _connections;
};

class ServiceState final : public Vorn::ItemCollection<ServicePlaceState> {
public:
    ServiceState(const std::vector<Improved::Data::ImprovedStateData>& places,
                 const std::vector<Data::ServicePointStateData>& points,
                 const std::vector<Improved::Data::ImprovedConfig>& configs);
    ~ServiceState() override;

    Vorn::Sink<>& Serviced() { return _serviced; }
    ServiceFlow& Flow() { return *_flow; }
    // The point with that number; throws std::out_of_range when there is none.
    ServicePointState& GetPointItem(int id) const;
    std::vector<ServicePointState*> GetPoints() const;
    Data::ServiceStateData GetStateData() const;

private:
    Vorn::Event<> _serviced;
    std::map<int, std::unique_ptr<ServicePointState>> _points;
    std::unique_ptr<ServiceFlow> _flow;
    std::vector<Vorn::ScopedConnection> _placeConnections;
};

} // namespace Game::Core::World::Rooms::Service
