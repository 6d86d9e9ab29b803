#pragma once

#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <cstdint>

namespace Vorn::Common::Values::Wrappers {

// Follows an int source as a long (exact); fires on every source change.
class IntToLongValueWrapper : public IValue<std::int64_t> {
public:
    explicit IntToLongValueWrapper(IValue<std::int32_t>& value);

    Vorn::Sink<std::int64_t>& ValueChanged() override { return _valueChanged; }
    std::int64_t Value() const override { return _value; }

private:
    void OnSourceChanged(std::int32_t value);

    Vorn::Event<std::int64_t> _valueChanged;
    std::int64_t _value = 0;
    Vorn::ScopedConnection _connection; // last: disconnects before the rest goes
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Values::Wrappers
