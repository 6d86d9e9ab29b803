#pragma once

#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <cstdint>

namespace Vorn::Common::Values::Wrappers {

// Follows a double source as an int, truncating toward zero; fires on every source change,
// also when the truncated number is unchanged. The source must outlive its use through Value().
class DoubleToIntValueWrapper : public IValue<std::int32_t> {
public:
    explicit DoubleToIntValueWrapper(IValue<double>& value);

    Vorn::Sink<std::int32_t>& ValueChanged() override { return _valueChanged; }
    std::int32_t Value() const override { return _value; }

private:
    void OnSourceChanged(double value);

    Vorn::Event<std::int32_t> _valueChanged;
    std::int32_t _value = 0;
    Vorn::ScopedConnection _connection; // last: disconnects before the rest goes
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Values::Wrappers
