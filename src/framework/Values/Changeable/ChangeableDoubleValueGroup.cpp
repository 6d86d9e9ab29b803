/*
 * Add folds a member's current value into the total and subscribes to its steps; Remove drops the
 * subscription and subtracts the member's current value.
 */
#include "framework/Values/Changeable/ChangeableDoubleValueGroup.h"

#include <algorithm>

namespace Vorn::Common::Values::Changeable {

ChangeableDoubleValueGroup& ChangeableDoubleValueGroup::Add(Member& value) {
    _values.push_back(&value);
    _connections.emplace_back(value.Changed().Subscribe(_lifetime.Guard([this](double last, double current) {
        // Only the step is added: with a total of 10, a member going from 3 to 5 gives 12.
        _value = (current - last) + _value;
        _valueChanged.Invoke(_value);
    })));
    _value = _value + value.Value();
    _valueChanged.Invoke(_value);
    return *this;
}

ChangeableDoubleValueGroup& ChangeableDoubleValueGroup::Remove(Member& value) {
    const auto it = std::find(_values.begin(), _values.end(), &value);
    if (it == _values.end()) {
        return *this;
    }
    // Taken before the erase invalidates the iterator; the matching connection sits at the same
    // index.
    const auto index = it - _values.begin();
    _values.erase(it);
    _connections.erase(_connections.begin() + index);
    _value = _value - value.Value();
    _valueChanged.Invoke(_value);
    return *this;
}

} // namespace Vorn::Common::Values::Changeable
