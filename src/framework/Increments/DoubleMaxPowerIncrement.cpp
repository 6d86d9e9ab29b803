/*
 * Computes a value multiplied by a fixed factor per level and limited by a maximum. Each level
 * hook updates _originalValue first and then derives _value from it, so the two must change
 * together. The queries for several counts work from uncapped numbers.
 */
#include "framework/Increments/DoubleMaxPowerIncrement.h"

#include "framework/Increments/IncrementMath.h"

#include <cmath>

namespace Vorn::Common::Increments {

DoubleMaxPowerIncrement::DoubleMaxPowerIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable,
                                                 double baseValue, double maxValue, double increase,
                                                 bool hasZeroLevel)
    : IncrementBase(upgradable, baseValue, increase, hasZeroLevel), _maxValue(maxValue) {
    // Runs after _maxValue is initialized; during the base constructor that member would still be
    // unset and virtual calls would not reach this class.
    StartFollowing();
}

void DoubleMaxPowerIncrement::SetTableValue(std::int32_t level) {
    if (level <= 0) {
        _originalValue = _baseValue;
    } else {
        _originalValue = Math::PowerAt(_baseValue, _increase, IncreasesAt(level));
    }
    _value = Math::Min(_maxValue, _originalValue);
}

void DoubleMaxPowerIncrement::SetLevelOneValue() {
    // With base 10 and factor 2, level one is 20 when there is a zero level, and 10 otherwise.
    _originalValue = _hasZeroLevel ? _baseValue * _increase : _baseValue;
    _value = Math::Min(_maxValue, _originalValue);
}

void DoubleMaxPowerIncrement::Advance(std::int32_t k) {
    // Growth continues from the uncapped value: with a maximum of 100 and 160 reached, doubling
    // must give 320, not 200.
    _originalValue = Math::PowerAt(_originalValue, _increase, k);
    _value = Math::Min(_maxValue, _originalValue);
}

double DoubleMaxPowerIncrement::GetValueForCount(std::int32_t count) const {
    // Counts from the base and ignores the maximum: base 10, factor 2 and count 3 give 40.
    return count <= 0 ? 0.0 : Math::PowerAt(_baseValue, _increase, count - 1);
}

double DoubleMaxPowerIncrement::GetSumValueForNextCount(std::int32_t count) const {
    if (count <= 0) {
        return 0.0;
    }
    if (count == 1) {
        return _value;
    }
    // Closed form of the geometric series, without a loop: from 10 with factor 2 and count 3, 10 *
    // (8 - 1) / (2 - 1) = 70, which is 10 + 20 + 40.
    return _originalValue * (std::pow(_increase, count) - 1.0) / (_increase - 1.0);
}

double DoubleMaxPowerIncrement::GetDifferentValueForNextCount(std::int32_t count) const {
    return GetValueForCount(count) - _originalValue;
}

std::int32_t DoubleMaxPowerIncrement::GetCountIterationForValue(double value) const {
    // Starts from the uncapped value, as the series above does.
    return LimitCount(Math::PowerCountIteration(value, _originalValue, _increase));
}

} // namespace Vorn::Common::Increments
