#include "framework/Increments/DoublePowerIncrement.h"

#include "framework/Increments/IncrementMath.h"

#include <cmath>

namespace Vorn::Common::Increments {

DoublePowerIncrement::DoublePowerIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, double baseValue,
                                           double increase, bool hasZeroLevel)
    : IncrementBase(upgradable), _baseValue(baseValue), _increase(increase), _hasZeroLevel(hasZeroLevel) {
    StartFollowing();
}

void DoublePowerIncrement::SetTableValue(std::int32_t level) {
    if (level <= 0) {
        _value = _baseValue;
    } else {
        _value = _baseValue * std::pow(_increase, _hasZeroLevel ? level : level - 1);
    }
}

void DoublePowerIncrement::SetLevelOneValue() {
    _value = _hasZeroLevel ? _baseValue * _increase : _baseValue;
}

void DoublePowerIncrement::Advance(std::int32_t k) {
    _value = _value * std::pow(_increase, k);
}

double DoublePowerIncrement::GetValueForCount(std::int32_t count) const {
    return count <= 0 ? 0.0 : _baseValue * std::pow(_increase, count - 1);
}

double DoublePowerIncrement::GetSumValueForNextCount(std::int32_t count) const {
    if (count <= 0) {
        return 0.0;
    }
    return _value * (std::pow(_increase, count) - 1.0) / (_increase - 1.0);
}

double DoublePowerIncrement::GetDifferentValueForNextCount(std::int32_t count) const {
    return GetValueForCount(count) - _value;
}

std::int32_t DoublePowerIncrement::GetCountIterationForValue(double value) const {
    return LimitCount(Math::PowerCountIteration(value, _value, _increase));
}

} // namespace Vorn::Common::Increments
