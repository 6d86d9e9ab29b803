#pragma once

#include "framework/Common/IAdditive.h"
#include "framework/Common/IntegerArithmetic.h"
#include "framework/Events/Event.h"
#include "framework/Values/ISettable.h"

#include <cstdint>

namespace Vorn::Common::Values {

// A 32-bit value that fires on every Set, also when unchanged. Add wraps on overflow and fires
// ValueChanged(new total) and then Added(amount).
class IntValue : public ISettable<std::int32_t>, public Vorn::Common::IAdditive<std::int32_t> {
public:
    explicit IntValue(std::int32_t value = 0) : _value(value) {}

    Vorn::Sink<std::int32_t>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<std::int32_t>& Added() override { return _added; }
    std::int32_t Value() const override { return _value; }
    void Set(std::int32_t value) override {
        _value = value;
        _valueChanged.Invoke(value);
    }
    void Add(std::int32_t value) override {
        _value = Vorn::Common::Arithmetic::WrappingAdd(_value, value);
        _valueChanged.Invoke(_value);
        _added.Invoke(value);
    }

private:
    Vorn::Event<std::int32_t> _valueChanged;
    Vorn::Event<std::int32_t> _added;
    std::int32_t _value = 0;
};

} // namespace Vorn::Common::Values
