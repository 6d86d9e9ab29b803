/*
 * Keeps members and their subscriptions in parallel lists and passes the whole member list to the
 * rule on each recomputation. Int members join through an owned wrapper and then follow the double
 * path.
 */
#include "framework/Values/Groups/DoubleValueGroup.h"

#include <algorithm>

namespace Vorn::Common::Values::Groups {

DoubleValueGroup::DoubleValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<double>> matchGroup)
    : _matchGroup(std::move(matchGroup)) {}

DoubleValueGroup& DoubleValueGroup::Add(IValue<double>& value, bool isRecalculate) {
    _values.push_back(&value);
    _connections.emplace_back(
        value.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); })));
    if (isRecalculate) {
        Recalculate();
    }
    return *this;
}

DoubleValueGroup& DoubleValueGroup::Add(IValue<std::int32_t>& value, bool isRecalculate) {
    // Held by pointer, so the wrapper's address stored in _values stays valid when _wrappers
    // grows.
    _wrappers.push_back(std::make_unique<Wrappers::IntToDoubleValueWrapper>(value));
    return Add(*_wrappers.back(), isRecalculate);
}

DoubleValueGroup& DoubleValueGroup::Remove(IValue<double>& value, bool isRecalculate) {
    const auto it = std::find(_values.begin(), _values.end(), &value);
    if (it != _values.end()) {
        const auto index = it - _values.begin();
        _values.erase(it);
        _connections.erase(_connections.begin() + index); // disconnects
    }
    // Runs whether or not the member was found, so the event can fire with an unchanged list.
    if (isRecalculate) {
        Recalculate();
    }
    return *this;
}

void DoubleValueGroup::Recalculate() {
    // Stored before firing, so handlers reading Value() see the new result. If the rule throws,
    // the old value stays and nothing fires.
    _value = _matchGroup->Recalculate(_values);
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Common::Values::Groups
