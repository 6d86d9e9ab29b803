#pragma once

#include "framework/Capacity/ValueCapacityTracker.h"

#include <cstdint>
#include <string>

namespace Vorn::Common::Capacity {

// A current/maximum pair made of two int sources (see ValueCapacityTracker).
class IntValueCapacityTracker : public ValueCapacityTracker<std::int32_t> {
public:
    IntValueCapacityTracker(Source& value, Source& maxValue) : ValueCapacityTracker(value, maxValue) {}

    // "current/max"
    std::string ToString() const override;
};

} // namespace Vorn::Common::Capacity
