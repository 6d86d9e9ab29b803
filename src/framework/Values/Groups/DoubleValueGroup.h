#pragma once

#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/Groups/IMatchGroup.h"
#include "framework/Values/IValue.h"
#include "framework/Values/Wrappers/IntToDoubleValueWrapper.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorn::Common::Values::Groups {

// One double derived from many members by a combining rule. Any member's change recomputes the
// whole rule and fires, also when the result is unchanged. Starts at 0 and does not fire when built.
// The group owns its rule, its list and the wrappers it makes for int members; not the members.
class DoubleValueGroup : public IValue<double> {
public:
    explicit DoubleValueGroup(std::unique_ptr<MatchGroup::IMatchGroup<double>> matchGroup);

    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // With isRecalculate false nothing is computed or fired: add many, then Recalculate() once.
    DoubleValueGroup& Add(IValue<double>& value, bool isRecalculate);
    // Wraps the member in an IntToDoubleValueWrapper; it cannot be removed later.
    DoubleValueGroup& Add(IValue<std::int32_t>& value, bool isRecalculate);
    // Removes the first occurrence; does nothing when the member is not there.
    DoubleValueGroup& Remove(IValue<double>& value, bool isRecalculate);
    void Recalculate();

private:
    Vorn::Event<double> _valueChanged;
    double _value = 0.0;
    std::vector<IValue<double>*> _values;
    std::unique_ptr<MatchGroup::IMatchGroup<double>> _matchGroup;
    std::vector<std::unique_ptr<Wrappers::IntToDoubleValueWrapper>> _wrappers;
    std::vector<Vorn::ScopedConnection> _connections; // one per entry of _values, same order
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Values::Groups
