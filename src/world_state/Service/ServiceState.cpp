// Index (grep "\[SECTION\]"):
//   ServicePlaceState
//   ServiceFlow
//   ServiceState

#include "world_state/Service/ServiceState.h"

#include "world_state/Shared/RecordMatching.h"

#include <stdexcept>
#include <string>

namespace Game::Core::World::Rooms::Service {

// [SECTION] ServicePlaceState

ServicePlaceState::ServicePlaceState(const Improved::Data::ImprovedStateData& record,
                                     const Improved::Data::ImprovedConfig& config)
    : ImprovedState(record, config) {
    // Hooked by object and method, not through a scoped connection, so the destructor must
    // unsubscribe the same pair.
    OpenChanged().Subscribe(this, &ServicePlaceState::OnOpenChanged);
}

ServicePlaceState::~ServicePlaceState() {
    OpenChanged().Unsubscribe(this, &ServicePlaceState::OnOpenChanged);
}

// Passes the point's completions on as the place's own. The point takes the current open state at
// once, because OnOpenChanged reaches only points already listed when the state changes.
void ServicePlaceState::AddServicePoint(ServicePointState& point) {
    _pointConnections.push_back(point.Serviced().Subscribe([this] { _serviced.Invoke(); }));
    point.SetOpenState(IsOpen());
    _points.push_back(&point);
}

void ServicePlaceState::OnOpenChanged(bool isOpen) {
    for (auto* point : _points) {
        point->SetOpenState(isOpen);
    }
}

// [SECTION] ServiceFlow

ServiceFlow::ServiceFlow(std::vector<ServicePlaceState*> places) : _places(std::move(places)) {
    for (auto* place : _places) {
        _connections.push_back(place->InteractTime().ValueChanged().Subscribe([this](double) { Compute(); }));
    }
    // The subscriptions report only later changes, so the first value is computed here.
    Compute();
}

// Rebuilds the whole sum each time instead of adjusting it. Two bought places with service times
// of 30 and 20 seconds give 2 + 3 = 5 services per minute. Listeners are called even when the sum
// comes out the same.
void ServiceFlow::Compute() {
    double flow = 0;
    for (auto* place : _places) {
        const double time = place->InteractTime().Value();
        // A place with no service time serves nobody: it adds nothing rather than an infinity.
        if (place->CurrentLevel() != 0 && time > 0) {
            flow += SecondsPerMinute / time;
        }
    }
    _value = flow;
    _valueChanged.Invoke(_value);
}

// [SECTION] ServiceState

ServiceState::ServiceState(const std::vector<Improved::Data::ImprovedStateData>& places,
                           const std::vector<Data::ServicePointStateData>& points,
                           const std::vector<Improved::Data::ImprovedConfig>& configs) {
    // Point numbers run on across the places: with 2 and 3 points, the first place gets 1 and 2,
    // the second 3 to 5. Saved points are matched by these numbers, so reordering places or
    // changing an earlier count gives later points other records.
    int next = 1;
    std::vector<ServicePlaceState*> placeList;
    for (const auto& config : configs) {
        auto record = FindRecord(places, config.Id);
        record.Id = config.Id;
        auto* place = AddItem(config.Id, std::make_unique<ServicePlaceState>(record, config));
        // A place that was not added gets no points and uses up no numbers.
        if (place == nullptr) {
            continue;
        }
        _placeConnections.push_back(place->Serviced().Subscribe([this] { _serviced.Invoke(); }));
        placeList.push_back(place);
        for (int i = 0; i < config.PointsCount; ++i) {
            auto pointRecord = FindRecord(points, next);
            pointRecord.Id = next;
            // The point keeps a reference to the place's interaction time, so the place must
            // outlive it.
            auto point = std::make_unique<ServicePointState>(pointRecord, place->InteractTime());
            place->AddServicePoint(*point);
            _points.emplace(next, std::move(point));
            ++next;
        }
    }
    // Made last, because the flow takes the finished list of places and subscribes to each one.
    _flow = std::make_unique<ServiceFlow>(std::move(placeList));
}

// The places belong to the base collection, which is destroyed after this body. The flow goes
// first, as it holds plain pointers to them and subscriptions on their interaction times.
ServiceState::~ServiceState() {
    _flow.reset();
    _points.clear(); // the points go before the places whose interaction time they read
}

ServicePointState& ServiceState::GetPointItem(int id) const {
    const auto it = _points.find(id);
    if (it == _points.end()) {
        throw std::out_of_range("There is no service point " + std::to_string(id));
    }
    return *it->second;
}

// The map keeps its keys sorted, so the points come in ascending number order. The pointers are
// valid only while this service exists.
std::vector<ServicePointState*> ServiceState::GetPoints() const {
    std::vector<ServicePointState*> list;
    for (const auto& [id, point] : _points) {
        list.push_back(point.get());
    }
    return list;
}

Data::ServiceStateData ServiceState::GetStateData() const {
    Data::ServiceStateData data;
    for (const auto& place : *this) {
        data.Places.push_back(place.GetStateData());
    }
    for (const auto& [id, point] : _points) {
        data.Points.push_back(point->GetStateData());
    }
    return data;
}

} // namespace Game::Core::World::Rooms::Service
