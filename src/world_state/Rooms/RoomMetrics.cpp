// Index (grep "\[SECTION\]"):
//   Costs
//   Progress
//   Metrics

#include "world_state/Rooms/RoomMetrics.h"

#include "framework/Values/Groups/MatchGroups.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::Core::World::Rooms {

using Improved::ImprovedState;
using Improved::Data::ImprovedBonusType;
using Vorn::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup;

// [SECTION] Costs

RoomUtilityCosts::RoomUtilityCosts(RoomState& room, Utility utility) : _roomState(room), _utility(utility) {
    const auto producer = utility == Utility::Energy ? ImprovedBonusType::Energy : ImprovedBonusType::Water;
    // The early return leaves the value at 0 with no units and no subscriptions, so IsExist() is
    // false for such a room.
    if (room.Content().ProfitType() == producer) {
        return; // a producing room consumes nothing of what it produces
    }
    // Chosen by configuration, not by current cost: a unit with Energy 0 but a nonzero
    // IncreaseEnergy is kept, because its cost may appear at a later level.
    auto consumes = [&](const ImprovedState& unit) {
        const auto& c = unit.Config();
        return utility == Utility::Energy ? (c.Energy != 0 || c.IncreaseEnergy != 0)
                                          : (c.Water != 0 || c.IncreaseWater != 0);
    };
    auto collect = [&](ImprovedState& unit) {
        if (consumes(unit)) {
            _improvedStates.push_back(&unit);
        }
    };
    collect(room.Improvement());
    for (auto& place : room.Service()) {
        collect(place);
    }
    for (auto& item : room.Content()) {
        collect(item);
    }
    for (auto* unit : _improvedStates) {
        auto& costs = utility == Utility::Energy ? unit->EnergyCosts() : unit->WaterCosts();
        _connections.push_back(costs.ValueChanged().Subscribe([this](int) { Recalculate(); }));
    }
    // The room sets its open state before it makes its costs, so IsOpen() is already right here. A
    // room opens once, so the subscription drops itself on the first event.
    if (!room.IsOpen()) {
        _openConnection = room.OpenChanged().Subscribe([this](RoomState&, bool) {
            _openConnection.Disconnect();
            Recalculate();
        });
    }
    Recalculate();
}

// A closed room costs 0, and units still at level 0 are skipped. In an open room, units at levels
// 0, 2 and 1 with costs 5, 3 and 4 give 3 + 4 = 7.
void RoomUtilityCosts::Recalculate() {
    int sum = 0;
    if (_roomState.IsOpen()) {
        for (auto* unit : _improvedStates) {
            if (unit->CurrentLevel() != 0) {
                sum += (_utility == Utility::Energy ? unit->EnergyCosts() : unit->WaterCosts()).Value();
            }
        }
    }
    _value = sum;
    _valueChanged.Invoke(_value);
}

// [SECTION] Progress

ImprovedProgress& ImprovedProgress::Add(ImprovedState& unit) {
    Subscribe(unit);
    Recompute();
    return *this;
}

// Leaves the recompute to the caller, so that adding a whole collection recomputes once at the end
// instead of once per unit.
void ImprovedProgress::Subscribe(ImprovedState& unit) {
    _connections.push_back(unit.Level().ValueChanged().Subscribe([this](int) { Recompute(); }));
    _improvedStates.push_back(&unit);
}

// Units at levels 4 of 10 and 2 of 5 give 6 of 15, a value of 0.4. The maximum is stored before
// the current level, so GetValues() gives a matching pair once _current is set.
void ImprovedProgress::Recompute() {
    int maximum = 0;
    int current = 0;
    for (auto* unit : _improvedStates) {
        maximum += unit->MaximumLevel();
        current += unit->CurrentLevel();
    }
    _maximum = maximum;
    _current.Set(current);
    // No units (or none with levels) is no progress, not a division by zero.
    _value = maximum != 0 ? static_cast<double>(current) / static_cast<double>(maximum) : 0.0;
    _valueChanged.Invoke(_value);
}

// [SECTION] Metrics

FlowPerTime::FlowPerTime(Vorn::Common::Values::IValue<double>& baseValue, double time) : _time(time) {
    _connection = baseValue.ValueChanged().Subscribe([this](double base) { Compute(base); });
    Compute(baseValue.Value());
}

// With a time of 60, a base of 20 gives 3 and a base of 0 gives 0.
void FlowPerTime::Compute(double base) {
    _value = base != 0 ? _time / base : 0.0;
    _valueChanged.Invoke(_value);
}

RoomMetric::RoomMetric(ImprovedBonusType type)
    : _type(type), _base(std::make_unique<AdditionDoubleMatchGroup>()),
      _metric(std::make_unique<MetricValue>(_base, _boosters)) {}

RoomMetric::~RoomMetric() {
    // The boosted value is built on _base and _boosters, so it goes before them.
    _metric.reset();
}

RoomMetrics& RoomMetrics::Add(ImprovedState& unit) {
    const auto type = unit.Config().BonusType;
    const bool timed = type == ImprovedBonusType::ServiceTime || type == ImprovedBonusType::Flow;
    // Units of type ServiceTime and Flow share the Flow metric. They add a rate, not their own
    // bonus: an interaction time of 20 seconds counts as 60 / 20 = 3.
    auto& metric = GetMetric(type == ImprovedBonusType::ServiceTime ? ImprovedBonusType::Flow : type);
    if (timed) {
        auto flow = std::make_unique<FlowPerTime>(unit.InteractTime(), 60.0);
        metric.Base().Add(*flow, false);
        // Moving the pointer does not move the flow object, so the reference just given to the
        // base stays valid.
        metric.Own(std::move(flow));
    } else {
        metric.Base().Add(unit.Bonus(), false);
    }
    return *this;
}

// Needed after the last Add, which puts its values into the sums with false; RoomState calls it
// once at the end of its chain.
void RoomMetrics::Recalculate() {
    for (auto& metric : _metrics) {
        metric->Base().Recalculate();
    }
}

RoomMetric& RoomMetrics::GetMetric(ImprovedBonusType type) {
    if (auto* metric = TryGetMetric(type)) {
        return *metric;
    }
    // Metrics are held by pointer, so a reference returned earlier survives the growth of the
    // vector.
    _metrics.push_back(std::make_unique<RoomMetric>(type));
    return *_metrics.back();
}

// Gives null for a type that no unit has brought in, without making a metric for it.
RoomMetric* RoomMetrics::TryGetMetric(ImprovedBonusType type) const {
    for (const auto& metric : _metrics) {
        if (metric->MetricType() == type) {
            return metric.get();
        }
    }
    return nullptr;
}

} // namespace Game::Core::World::Rooms
