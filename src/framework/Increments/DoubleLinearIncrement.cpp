/*
 * Computes a value that grows by a fixed amount per level, and answers questions about coming
 * purchases. The level hooks write _value; the const queries start either from _baseValue or from
 * the current _value, so the latter depend on the hooks having run.
 */
#include "framework/Increments/DoubleLinearIncrement.h"

#include "framework/Increments/IncrementMath.h"

namespace Vorn::Common::Increments {

DoubleLinearIncrement::DoubleLinearIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, double baseValue,
                                             double increase, bool hasZeroLevel)
    : IncrementBase(upgradable, baseValue, increase, hasZeroLevel) {
    // Called from this constructor because virtual calls made during the base constructor would
    // not reach the overrides below.
    StartFollowing();
}

void DoubleLinearIncrement::SetTableValue(std::int32_t level) {
    if (level <= 0) {
        _value = _hasZeroLevel ? _baseValue : 0.0;
    } else {
        _value = Math::LinearAt(_baseValue, _increase, IncreasesAt(level));
    }
}

void DoubleLinearIncrement::SetLevelOneValue() {
    // With base 10 and increase 2, level one is 12 when level zero already holds 10, and otherwise
    // 10, with level zero worth 0.
    _value = _hasZeroLevel ? _baseValue + _increase : _baseValue;
}

void DoubleLinearIncrement::Advance(std::int32_t k) {
    // Steps on from the current _value, which must therefore already be right for the level being
    // left.
    _value = Math::LinearAt(_value, _increase, k);
}

double DoubleLinearIncrement::GetValueForCount(std::int32_t count) const {
    // The first count is the base itself, hence count - 1 increases; the current level plays no
    // part.
    return count <= 0 ? 0.0 : Math::LinearAt(_baseValue, _increase, count - 1);
}

double DoubleLinearIncrement::GetSumValueForNextCount(std::int32_t count) const {
    if (count <= 0) {
        return 0.0;
    }
    double sum = 0.0;
    // The current value is the first term: from 10 with increase 2, a count of 3 adds 10 + 12 + 14
    // = 36.
    for (std::int32_t i = 0; i < count; ++i) {
        sum += Math::LinearAt(_value, _increase, i);
    }
    return sum;
}

double DoubleLinearIncrement::GetDifferentValueForNextCount(std::int32_t count) const {
    return Math::LinearAt(_value, _increase, count) - _value;
}

std::int32_t DoubleLinearIncrement::GetCountIterationForValue(double value) const {
    return LimitCount(Math::LinearCountIteration(value, _value, _increase));
}

} // namespace Vorn::Common::Increments
