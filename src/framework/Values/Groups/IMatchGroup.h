#pragma once

#include "framework/Values/IValue.h"

#include <vector>

namespace Vorn::Common::Values::Groups::MatchGroup {

// The combining rule of a value group: one result from all members, in list order.
template <class T> class IMatchGroup {
public:
    virtual ~IMatchGroup() = default;
    virtual T Recalculate(const std::vector<IValue<T>*>& collection) const = 0;
};

} // namespace Vorn::Common::Values::Groups::MatchGroup
