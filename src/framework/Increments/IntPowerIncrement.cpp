/*
 * Computes a geometric curve by wrapping 32-bit multiplication as an upgrade level moves. The base
 * class chooses the private steps that rewrite _value, and a lookup by count is worked out afresh
 * from the base value.
 */
#include "framework/Increments/IntPowerIncrement.h"

#include "framework/Increments/IncrementMath.h"

#include <stdexcept>

namespace Vorn::Common::Increments {

using Vorn::Common::Arithmetic::WrappingMultiply;
using Vorn::Common::Arithmetic::WrappingSubtract;

IntPowerIncrement::IntPowerIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, std::int32_t baseValue,
                                     std::int32_t increase, bool hasZeroLevel)
    : IncrementBase(upgradable, baseValue, increase, hasZeroLevel) {
    StartFollowing();
}

void IntPowerIncrement::SetTableValue(std::int32_t level) {
    if (level <= 0) {
        _value = _baseValue;
    } else {
        _value = Math::PowerAt(_baseValue, _increase, IncreasesAt(level));
    }
}

void IntPowerIncrement::SetLevelOneValue() {
    _value = _hasZeroLevel ? WrappingMultiply(_baseValue, _increase) : _baseValue;
}

void IntPowerIncrement::Advance(std::int32_t k) {
    // Multiplying on from the current value agrees with the table even after wrapping. Without a
    // zero level, base 3 and increase 2 give 6 at level 2; two more levels give 6 * 4 = 24, the
    // same as 3 * 2^3.
    _value = Math::PowerAt(_value, _increase, k);
}

std::int32_t IntPowerIncrement::GetValueForCount(std::int32_t count) const {
    return count <= 0 ? 0 : Math::PowerAt(_baseValue, _increase, count - 1);
}

std::int32_t IntPowerIncrement::GetSumValueForNextCount(std::int32_t) const {
    // Throws for every count, even 0, where the interface promises 0.
    throw std::logic_error(Math::NotImplementedMessage);
}

std::int32_t IntPowerIncrement::GetDifferentValueForNextCount(std::int32_t count) const {
    return WrappingSubtract(GetValueForCount(count), _value);
}

std::int32_t IntPowerIncrement::GetCountIterationForValue(double) const {
    throw std::logic_error(Math::NotImplementedMessage);
}

} // namespace Vorn::Common::Increments
