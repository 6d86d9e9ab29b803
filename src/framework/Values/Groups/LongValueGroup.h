#pragma once

#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/Groups/IMatchGroup.h"
#include "framework/Values/LongValue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorn::Common::Values::Groups {

// A LongValue derived from many members by a combining rule; recomputed in full and fired on
// every member change. Starts at 0. Has no Remove. Owns its rule, not its members.
class LongValueGroup : public LongValue {
public:
    explicit LongValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<std::int64_t>> matchGroup);

    LongValueGroup& Add(IValue<std::int64_t>& value, bool isRecalculate);
    void Recalculate();

private:
    std::vector<IValue<std::int64_t>*> _values;
    std::unique_ptr<MatchGroup::IMatchGroup<std::int64_t>> _matchGroup;
    std::vector<Vorn::ScopedConnection> _connections;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Values::Groups
