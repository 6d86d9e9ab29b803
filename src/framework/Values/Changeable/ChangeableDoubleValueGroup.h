#pragma once

#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/Changeable/ChangeableDoubleValue.h"
#include "framework/Values/IValue.h"

#include <vector>

namespace Vorn::Common::Values::Changeable {

// A running total of many members, updated by difference in constant time (never recomputed
// from scratch), fired on every add, remove and member change. Starts at 0. Owns its list only.
class ChangeableDoubleValueGroup : public IValue<double> {
public:
    using Member = ChangeableDoubleValue<IValue<double>>;

    ChangeableDoubleValueGroup() = default;

    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    ChangeableDoubleValueGroup& Add(Member& value);
    // Removes the first occurrence; does nothing when the member is not there.
    ChangeableDoubleValueGroup& Remove(Member& value);

private:
    Vorn::Event<double> _valueChanged;
    double _value = 0.0;
    std::vector<Member*> _values;
    std::vector<Vorn::ScopedConnection> _connections; // one per entry of _values, same order
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Values::Changeable
