#pragma once

#include "framework/Increments/IncrementBase.h"

#include <cstdint>

namespace Vorn::Common::Increments {

// base * inc^(n - 1) at level n >= 1 (base * inc^n with the zero level); level 0 is base.
// 32-bit integer multiplication, wrapping. The shop's sum and budget count are not offered:
// they throw std::logic_error("The method or operation is not implemented.").
class IntPowerIncrement final : public IncrementBase<std::int32_t> {
public:
    IntPowerIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, std::int32_t baseValue,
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

} // namespace Vorn::Common::Increments
