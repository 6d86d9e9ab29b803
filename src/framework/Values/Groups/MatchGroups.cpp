/*
 * Stateless rules that read each member's current value in one pass. On an empty list the sums
 * give 0 and the product 1, while the average throws.
 */
#include "framework/Values/Groups/MatchGroups.h"

#include "framework/Common/IntegerArithmetic.h"

#include <stdexcept>

namespace Vorn::Common::Values::Groups::MatchGroup {

double AdditionDoubleMatchGroup::Recalculate(const std::vector<IValue<double>*>& collection) const {
    double sum = 0.0;
    for (const IValue<double>* value : collection) {
        sum += value->Value();
    }
    return sum;
}

double AverageDoubleMatchGroup::Recalculate(const std::vector<IValue<double>*>& collection) const {
    // Without this check an empty list would compute 0.0 / 0, which is NaN.
    if (collection.empty()) {
        throw std::logic_error(NoElementsMessage);
    }
    double sum = 0.0;
    for (const IValue<double>* value : collection) {
        sum += value->Value();
    }
    return sum / static_cast<double>(collection.size());
}

double MultiplicationMatchGroup::Recalculate(const std::vector<IValue<double>*>& collection) const {
    // Starts at 1, the neutral factor: members 2, 3 and 4 give 2, 6, then 24.
    double product = 1.0;
    for (const IValue<double>* value : collection) {
        product = value->Value() * product;
    }
    return product;
}

std::int32_t AdditionIntMatchGroup::Recalculate(const std::vector<IValue<std::int32_t>*>& collection) const {
    std::int32_t sum = 0;
    for (const IValue<std::int32_t>* value : collection) {
        // Added step by step, so partial sums matter: 2147483647, 1, -1 leaves the 32-bit range at
        // the second member although the total fits.
        sum = Vorn::Common::Arithmetic::CheckedAdd(sum, value->Value());
    }
    return sum;
}

} // namespace Vorn::Common::Values::Groups::MatchGroup
