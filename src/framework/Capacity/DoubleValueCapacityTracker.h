#pragma once

#include "framework/Capacity/ValueCapacityTracker.h"

#include <string>

namespace Vorn::Common::Capacity {

// A current/maximum pair made of two double sources (see ValueCapacityTracker).
class DoubleValueCapacityTracker : public ValueCapacityTracker<double> {
public:
    DoubleValueCapacityTracker(Source& value, Source& maxValue) : ValueCapacityTracker(value, maxValue) {}

    // "current/max", each in the general number form (shortest round-trip text, "1E+15" style
    // from 15 integer digits and from 0.00001 down).
    std::string ToString() const override;
};

// The general number form of a double used by the tracker's text ("2.5", "1E+15", "NaN", "∞").
std::string ToGeneralString(double value);

} // namespace Vorn::Common::Capacity
