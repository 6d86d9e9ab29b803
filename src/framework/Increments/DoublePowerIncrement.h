#pragma once

#include "framework/Increments/IncrementBase.h"

namespace Vorn::Common::Increments {

// base * inc^(n - 1) at level n >= 1 (base * inc^n with the zero level); level 0 is base.
class DoublePowerIncrement final : public IncrementBase<double> {
public:
    DoublePowerIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, double baseValue, double increase,
                         bool hasZeroLevel);

    double GetValueForCount(std::int32_t count) const override;
    double GetSumValueForNextCount(std::int32_t count) const override;
    double GetDifferentValueForNextCount(std::int32_t count) const override;
    std::int32_t GetCountIterationForValue(double value) const override;

private:
    void SetTableValue(std::int32_t level) override;
    void SetLevelOneValue() override;
    void Advance(std::int32_t k) override;
};

} // namespace Vorn::Common::Increments
