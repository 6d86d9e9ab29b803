#pragma once

#include "framework/Increments/IncrementBase.h"

namespace Vorn::Common::Increments {

// DoublePowerIncrement capped at a maximum: value = min(max, uncapped). The uncapped value keeps
// growing past the cap and is what the shop's sums start from.
class DoubleMaxPowerIncrement final : public IncrementBase<double> {
public:
    DoubleMaxPowerIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, double baseValue, double maxValue,
                            double increase, bool hasZeroLevel);

    double GetValueForCount(std::int32_t count) const override;
    double GetSumValueForNextCount(std::int32_t count) const override;
    double GetDifferentValueForNextCount(std::int32_t count) const override;
    std::int32_t GetCountIterationForValue(double value) const override;
    double OriginalValue() const { return _originalValue; }

private:
    void SetTableValue(std::int32_t level) override;
    void SetLevelOneValue() override;
    void Advance(std::int32_t k) override;

    double _originalValue = 0.0;
    double _maxValue;
};

} // namespace Vorn::Common::Increments
