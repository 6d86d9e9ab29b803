#pragma once

#include "framework/Increments/IncrementBase.h"

#include <cstdint>

namespace Vorn::Common::Increments {

// IntLinearIncrement capped at a maximum: value = min(max, uncapped). The uncapped value keeps
// growing past the cap and is what the shop's sums and budget counts start from.
class IntMaxLinearIncrement final : public IncrementBase<std::int32_t> {
public:
    IntMaxLinearIncrement(Vorn::Common::Upgrade::IUpgradable& upgradable, std::int32_t baseValue,
                          std::int32_t maxValue, std::int32_t increase, bool hasZeroLevel);

    std::int32_t GetValueForCount(std::int32_t count) const override;
    std::int32_t GetSumValueForNextCount(std::int32_t count) const override;
    std::int32_t GetDifferentValueForNextCount(std::int32_t count) const override;
    std::int32_t GetCountIterationForValue(double value) const override;
    std::int32_t OriginalValue() const { return _originalValue; }

private:
    void SetTableValue(std::int32_t level) override;
    void SetLevelOneValue() override;
    void Advance(std::int32_t k) override;

    std::int32_t _originalValue = 0;
    std::int32_t _maxValue;
};

} // namespace Vorn::Common::Increments
