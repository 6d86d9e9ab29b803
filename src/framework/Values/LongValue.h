#pragma once

#include "framework/Events/Event.h"
#include "framework/Values/ISettable.h"

#include <cstdint>

namespace Vorn::Common::Values {

// A 64-bit value that fires on every Set, also when unchanged. Built from a 32-bit start value.
class LongValue : public ISettable<std::int64_t> {
public:
    explicit LongValue(std::int32_t value = 0) : _value(value) {}
    // A 64-bit start value would be cut silently; start from 0 and Set it instead.
    explicit LongValue(std::int64_t value) = delete;

    Vorn::Sink<std::int64_t>& ValueChanged() override { return _valueChanged; }
    std::int64_t Value() const override { return _value; }
    void Set(std::int64_t value) override {
        _value = value;
        _valueChanged.Invoke(value);
    }

private:
    Vorn::Event<std::int64_t> _valueChanged;
    std::int64_t _value = 0;
};

} // namespace Vorn::Common::Values
