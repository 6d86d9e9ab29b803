/*
 * Hands all members to the rule on a member change or on request, and publishes the result through
 * Set.
 */
#include "framework/Values/Groups/IntValueGroup.h"

namespace Vorn::Common::Values::Groups {

IntValueGroup::IntValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<std::int32_t>> matchGroup)
    : IntValue(0), _matchGroup(std::move(matchGroup)) {}

IntValueGroup& IntValueGroup::Add(IValue<std::int32_t>& value, bool isRecalculate) {
    _values.push_back(&value);
    _connections.emplace_back(
        value.ValueChanged().Subscribe(_lifetime.Guard([this](std::int32_t) { Recalculate(); })));
    // When false, the value excludes the new member until the next recomputation.
    if (isRecalculate) {
        Recalculate();
    }
    return *this;
}

void IntValueGroup::Recalculate() {
    Set(_matchGroup->Recalculate(_values));
}

} // namespace Vorn::Common::Values::Groups
