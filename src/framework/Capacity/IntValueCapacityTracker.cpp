/*
 * Joins the current and maximum amounts as text, reading both sources at each call, so 3 and 10
 * give "3/10".
 */
#include "framework/Capacity/IntValueCapacityTracker.h"

namespace Vorn::Common::Capacity {

std::string IntValueCapacityTracker::ToString() const {
    return std::to_string(Value()->Value()) + "/" + std::to_string(MaxValue()->Value());
}

} // namespace Vorn::Common::Capacity
