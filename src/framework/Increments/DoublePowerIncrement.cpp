/*
 * Computes a geometric curve in double precision that follows an upgrade level. The base class
 * turns each level change into calls to the private steps, which rewrite _value, and the sum and
 * budget queries start from that current value.
 */
#include "framework/Increments/DoublePowerIncrement.h"

#include "framework/Increments/IncrementMath.h"

#include <cmath>

namespace Vorn::Common::Increments {

DoublePowerIncrement::DoublePowerIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, double baseValue,
                                           double increase, bool hasZeroLevel)
    : IncrementBase(upgradable, baseValue, increase, hasZeroLevel) {
    // Has to run here, since virtual calls made from the base constructor would not reach this
    // class's steps.
    StartFollowing();
}

void DoublePowerIncrement::SetTableValue(std::int32_t level) {
    if (level <= 0) {
        _value = _baseValue;
    } else {
        _value = Math::PowerAt(_baseValue, _increase, IncreasesAt(level));
    }
}

void DoublePowerIncrement::SetLevelOneValue() {
    _value = _hasZeroLevel ? _baseValue * _increase : _baseValue;
}

void DoublePowerIncrement::Advance(std::int32_t k) {
    _value = Math::PowerAt(_value, _increase, k);
}

double DoublePowerIncrement::GetValueForCount(std::int32_t count) const {
    return count <= 0 ? 0.0 : Math::PowerAt(_baseValue, _increase, count - 1);
}

double DoublePowerIncrement::GetSumValueForNextCount(std::int32_t count) const {
    if (count <= 0) {
        return 0.0;
    }
    // Closed form of a geometric series: _value 10, increase 2 and count 3 give 10 * (8 - 1) / 1 =
    // 70, which is 10 + 20 + 40.
    return _value * (std::pow(_increase, count) - 1.0) / (_increase - 1.0);
}

double DoublePowerIncrement::GetDifferentValueForNextCount(std::int32_t count) const {
    return GetValueForCount(count) - _value;
}

std::int32_t DoublePowerIncrement::GetCountIterationForValue(double value) const {
    return LimitCount(Math::PowerCountIteration(value, _value, _increase));
}

} // namespace Vorn::Common::Increments
