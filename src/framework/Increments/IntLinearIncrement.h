#pragma once

#include "framework/Increments/IncrementBase.h"

#include <cstdint>

namespace Vorn::Common::Increments {

// base + inc * (n - 1) at level n >= 1 (base + inc * n with the zero level); level 0 is base.
// 32-bit, wrapping on overflow.
class IntLinearIncrement final : public IncrementBase<std::int32_t> {
public:
    IntLinearIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, std::int32_t baseValue,
                       std::int32_t increase, bool hasZeroLevel);

    std::int32_t GetValueForCount(std::int32_t count) const override;
    std::int32_t GetSumValueForNextCount(std::int32_t count) const override;
    std::int32_t GetDifferentValueForNextCount(std::int32_t count) const override;
    std::int32_t GetCountIterationForValue(double value) const override;

private:
    void SetTableValue(std::int32_t level) override;
    void SetLevelOneValue() override;
    void Advance(std::int32_t k) override;
};

// The sum start, start + inc, ..., start + inc * (count - 1) in wrapping 32-bit arithmetic
// (exactly the term-by-term wrapped sum).
std::int32_t WrappingLinearSum(std::int32_t start, std::int32_t increase, std::int32_t count);

} // namespace Vorn::Common::Increments
