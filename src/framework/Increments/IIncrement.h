#pragma once

#include "framework/Values/IValue.h"

#include <cstdint>

namespace Vorn::Common::Increments {

// A value that follows a level by a curve, and answers the shop's questions about the next levels.
template <class T> class IIncrement : public Vorn::Common::Values::IValue<T> {
public:
    // The level it last followed.
    virtual std::int32_t Level() const = 0;
    // The uncapped value at level `count` (the curve without the zero level); 0 for count <= 0.
    virtual T GetValueForCount(std::int32_t count) const = 0;
    // The total of the next `count` values; 0 for count <= 0.
    virtual T GetSumValueForNextCount(std::int32_t count) const = 0;
    virtual T GetDifferentValueForNextCount(std::int32_t count) const = 0;
    // How many next upgrades the budget pays for, limited by the levels left (see IncrementBase).
    virtual std::int32_t GetCountIterationForValue(double value) const = 0;
};

} // namespace Vorn::Common::Increments
