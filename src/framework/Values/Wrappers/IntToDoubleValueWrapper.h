#pragma once

#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"
#include "framework/Values/IntValue.h"

#include <cstdint>
#include <memory>

namespace Vorn::Common::Values::Wrappers {

// Follows an int source as a double (exact); the source can be swapped with SetValue.
// Built without a source, it follows an IntValue(0) of its own.
class IntToDoubleValueWrapper : public IValue<double> {
public:
    IntToDoubleValueWrapper();
    explicit IntToDoubleValueWrapper(IValue<std::int32_t>& value);

    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // Leaves the current source, follows the new one and fires with its value.
    void SetValue(IValue<std::int32_t>& value);

private:
    void OnSourceChanged(std::int32_t value);

    Vorn::Event<double> _valueChanged;
    double _value = 0.0;
    std::unique_ptr<IntValue> _ownSource; // only when built without a source
    IValue<std::int32_t>* _baseValue = nullptr;
    Vorn::ScopedConnection _connection; // last: disconnects before the rest goes
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Values::Wrappers
