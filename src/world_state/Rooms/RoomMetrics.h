#pragma once
// Derived values of a room (one file, they are small and always made together):
//   RoomUtilityCosts   energy or water the open room consumes (RoomEnergyCosts, RoomWaterCosts)
//   ImprovedProgress   the fraction of the levels bought (0 for no units)
//   FlowPerTime        time / base, 0 for a base of 0 (services per minute from a service time)
//   RoomMetric(s)      one boosted sum per bonus type over the room's places and items
//
// Index (grep "\[SECTION\]"):
//   Costs
//   Progress
//   Metrics

#include "framework/Boosters/MultiplyBoosterGroup.h"
#include "framework/Boosters/VariableBoosterValue.h"
#include "framework/Values/Groups/DoubleValueGroup.h"
#include "framework/Values/IntValue.h"
#include "world_state/Improved/ImprovedState.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Game::Core::World::Rooms {

class RoomState;

// [SECTION] Costs

class RoomUtilityCosts : public Vorn::Common::Values::IValue<int> {
public:
    enum class Utility { Energy, Water };
    RoomUtilityCosts(RoomState& room, Utility utility);

    Vorn::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    bool IsExist() const { return !_improvedStates.empty(); }

private:
    void Recalculate();

    Vorn::Event<int> _valueChanged;
    int _value = 0;
    RoomState& _roomState;
    Utility _utility;
    std::vector<Improved::ImprovedState*> _improvedStates;
    std::vector<Vorn::ScopedConnection> _connections;
    Vorn::ScopedConnection _openConnection;
};

class RoomEnergyCosts final : public RoomUtilityCosts {
public:
    explicit RoomEnergyCosts(RoomState& room) : RoomUtilityCosts(room, Utility::Energy) {}
};

class RoomWaterCosts final : public RoomUtilityCosts {
public:
    explicit RoomWaterCosts(RoomState& room) : RoomUtilityCosts(room, Utility::Water) {}
};

// [SECTION] Progress

class ImprovedProgress final : public Vorn::Common::Values::IValue<double> {
public:
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    // Levels bought over the levels there are; 0 (not a NaN) for a room without units.
    double Value() const override { return _value; }
    const Vorn::Common::Values::IValue<int>& Current() const { return _current; }
    Vorn::Common::Values::IValue<int>& Current() { return _current; }
    std::pair<double, double> GetValues() const {
        return {static_cast<double>(_current.Value()), static_cast<double>(_maximum)};
    }

    ImprovedProgress& Add(Improved::ImprovedState& unit);
    template <class Collection>
    requires(!std::is_base_of_v<Improved::ImprovedState, Collection>)
        ImprovedProgress& Add(Collection& units) {
        for (auto& unit : units) {
            Subscribe(unit);
        }
        Recompute();
        return *this;
    }

private:
    void Subscribe(Improved::ImprovedState& unit);
    void Recompute();

    Vorn::Event<double> _valueChanged;
    double _value = 0;
    std::vector<Improved::ImprovedState*> _improvedStates;
    Vorn::Common::Values::IntValue _current;
    int _maximum = 0;
    std::vector<Vorn::ScopedConnection> _connections;
};

// [SECTION] Metrics

class FlowPerTime final : public Vorn::Common::Values::IValue<double> {
public:
    FlowPerTime(Vorn::Common::Values::IValue<double>& baseValue, double time);

    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

private:
    void Compute(double base);

    Vorn::Event<double> _valueChanged;
    double _value = 0;
    double _time;
    Vorn::ScopedConnection _connection;
};

class RoomMetric {
public:
    using MetricValue = Vorn::Boosters::VariableBoosterValue<Vorn::Common::Values::Groups::DoubleValueGroup,
                                                             Vorn::Boosters::Groups::MultiplyBoosterGroup>;
    explicit RoomMetric(Improved::Data::ImprovedBonusType type);
    ~RoomMetric();

    Improved::Data::ImprovedBonusType MetricType() const { return _type; }
    MetricValue& Metric() { return *_metric; }
    Vorn::Common::Values::Groups::DoubleValueGroup& Base() { return _base; }
    Vorn::Boosters::Groups::MultiplyBoosterGroup& Boosters() { return _boosters; }
    // Keeps a flow value alive as long as the metric that sums it.
    void Own(std::unique_ptr<FlowPerTime> flow) { _flows.push_back(std::move(flow)); }

private:
    Improved::Data::ImprovedBonusType _type;
    std::vector<std::unique_ptr<FlowPerTime>> _flows;
    Vorn::Common::Values::Groups::DoubleValueGroup _base;
    Vorn::Boosters::Groups::MultiplyBoosterGroup _boosters;
    std::unique_ptr<MetricValue> _metric;
};

class RoomMetrics {
public:
    RoomMetrics& Add(Improved::ImprovedState& unit);
    template <class Collection>
    requires(!std::is_base_of_v<Improved::ImprovedState, Collection>) RoomMetrics& Add(Collection& units) {
        for (auto& unit : units) {
            Add(unit);
        }
        return *this;
    }
    void Recalculate();
    // Made and appended when missing; always succeeds.
    RoomMetric& GetMetric(Improved::Data::ImprovedBonusType type);
    RoomMetric* TryGetMetric(Improved::Data::ImprovedBonusType type) const;

    auto begin() const { return _metrics.begin(); }
    auto end() const { return _metrics.end(); }
    std::size_t Count() const { return _metrics.size(); }

private:
    std::vector<std::unique_ptr<RoomMetric>> _metrics;
};

} // namespace Game::Core::World::Rooms
