/*
 * Same scheme for 64-bit members: each change reruns the rule over the full list and passes the
 * result to Set.
 */
#include "framework/Values/Groups/LongValueGroup.h"

namespace Vorn::Common::Values::Groups {

LongValueGroup::LongValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<std::int64_t>> matchGroup)
    : LongValue(0), _matchGroup(std::move(matchGroup)) {}

LongValueGroup& LongValueGroup::Add(IValue<std::int64_t>& value, bool isRecalculate) {
    _values.push_back(&value);
    _connections.emplace_back(
        value.ValueChanged().Subscribe(_lifetime.Guard([this](std::int64_t) { Recalculate(); })));
    // Passing false while adding several members avoids a full recomputation for each one.
    if (isRecalculate) {
        Recalculate();
    }
    return *this;
}

void LongValueGroup::Recalculate() {
    Set(_matchGroup->Recalculate(_values));
}

} // namespace Vorn::Common::Values::Groups
