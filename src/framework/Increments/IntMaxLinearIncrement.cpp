/*
 * Computes a linear curve in two forms, the uncapped _originalValue and the _value cut at
 * _maxValue. Each private step updates the uncapped form first and then derives the capped one
 * from it, so the two stay in line whenever the base class reports a new level.
 */
#include "framework/Increments/IntMaxLinearIncrement.h"

#include "framework/Increments/IncrementMath.h"
#include "framework/Increments/IntLinearIncrement.h"

#include <algorithm>

namespace Vorn::Common::Increments {

using Vorn::Common::Arithmetic::WrappingAdd;
using Vorn::Common::Arithmetic::WrappingMultiply;

IntMaxLinearIncrement::IntMaxLinearIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable,
                                             std::int32_t baseValue, std::int32_t maxValue,
                                             std::int32_t increase, bool hasZeroLevel)
    : IncrementBase(upgradable, baseValue, increase, hasZeroLevel), _maxValue(maxValue) {
    // _maxValue must be set by now, because this call already runs SetTableValue, which reads it.
    StartFollowing();
}

void IntMaxLinearIncrement::SetTableValue(std::int32_t level) {
    if (level <= 0) {
        _originalValue = _baseValue;
    } else {
        _originalValue = Math::LinearAt(_baseValue, _increase, IncreasesAt(level));
    }
    _value = std::min(_maxValue, _originalValue);
}

void IntMaxLinearIncrement::SetLevelOneValue() {
    _originalValue = _hasZeroLevel ? WrappingAdd(_baseValue, _increase) : _baseValue;
    _value = std::min(_maxValue, _originalValue);
}

void IntMaxLinearIncrement::Advance(std::int32_t k) {
    // Stepping on from _value would lose the growth past the cap: with cap 20, increase 5 and
    // uncapped 30, one level must give uncapped 35, not 25.
    _originalValue = Math::LinearAt(_originalValue, _increase, k);
    _value = std::min(_maxValue, _originalValue);
}

std::int32_t IntMaxLinearIncrement::GetValueForCount(std::int32_t count) const {
    return count <= 0 ? 0 : Math::LinearAt(_baseValue, _increase, count - 1);
}

std::int32_t IntMaxLinearIncrement::GetSumValueForNextCount(std::int32_t count) const {
    if (count <= 0) {
        return 0;
    }
    return count == 1 ? _value : WrappingLinearSum(_originalValue, _increase, count);
}

std::int32_t IntMaxLinearIncrement::GetDifferentValueForNextCount(std::int32_t count) const {
    return WrappingMultiply(_increase, count);
}

std::int32_t IntMaxLinearIncrement::GetCountIterationForValue(double value) const {
    // Counts from the uncapped value: at 30 with increase 5, a budget of 70 pays 30 and 35, and
    // the 5 left ends the count at 2.
    return LimitCount(Math::LinearCountIteration(value, _originalValue, _increase));
}

} // namespace Vorn::Common::Increments
