/*
 * Computes a linear curve in wrapping 32-bit integers that follows an upgrade level. Level changes
 * arrive through the base class, which picks the private steps that rewrite _value. Sums and
 * budget counts start from that current value, while a lookup by count starts again from the base.
 */
#include "framework/Increments/IntLinearIncrement.h"

#include "framework/Increments/IncrementMath.h"

namespace Vorn::Common::Increments {

using Vorn::Common::Arithmetic::WrappingAdd;
using Vorn::Common::Arithmetic::WrappingMultiply;

std::int32_t WrappingLinearSum(std::int32_t start, std::int32_t increase, std::int32_t count) {
    // count * (count - 1) / 2 is exact in 64 bits; reduced mod 2^32 it gives the wrapped sum.
    const std::int64_t pairs = static_cast<std::int64_t>(count) * (count - 1) / 2;
    // Only the low 32 bits matter to a wrapped product. For count 4 pairs is 6, so start 10 and
    // increase 5 give 40 + 30 = 70, which is 10 + 15 + 20 + 25.
    const auto pairs32 =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(pairs)));
    return WrappingAdd(WrappingMultiply(count, start), WrappingMultiply(increase, pairs32));
}

IntLinearIncrement::IntLinearIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, std::int32_t baseValue,
                                       std::int32_t increase, bool hasZeroLevel)
    : IncrementBase(upgradable, baseValue, increase, hasZeroLevel) {
    StartFollowing();
}

void IntLinearIncrement::SetTableValue(std::int32_t level) {
    if (level <= 0) {
        _value = _baseValue;
    } else {
        _value = Math::LinearAt(_baseValue, _increase, IncreasesAt(level));
    }
}

void IntLinearIncrement::SetLevelOneValue() {
    _value = _hasZeroLevel ? WrappingAdd(_baseValue, _increase) : _baseValue;
}

void IntLinearIncrement::Advance(std::int32_t k) {
    _value = Math::LinearAt(_value, _increase, k);
}

std::int32_t IntLinearIncrement::GetValueForCount(std::int32_t count) const {
    return count <= 0 ? 0 : Math::LinearAt(_baseValue, _increase, count - 1);
}

std::int32_t IntLinearIncrement::GetSumValueForNextCount(std::int32_t count) const {
    if (count <= 0) {
        return 0;
    }
    return count == 1 ? _value : WrappingLinearSum(_value, _increase, count);
}

std::int32_t IntLinearIncrement::GetDifferentValueForNextCount(std::int32_t count) const {
    return WrappingMultiply(_increase, count);
}

std::int32_t IntLinearIncrement::GetCountIterationForValue(double value) const {
    // With _value 10, increase 5 and a budget of 30, the values 10 and 15 are paid; the 5 left
    // cannot cover 20, so the count is 2 before the limit by levels left.
    return LimitCount(Math::LinearCountIteration(value, _value, _increase));
}

} // namespace Vorn::Common::Increments
