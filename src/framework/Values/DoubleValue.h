#pragma once

#include "framework/Events/Event.h"
#include "framework/Values/ISettable.h"

namespace Vorn::Common::Values {

// Fires on every Set, also when the number is unchanged.
class DoubleValue : public ISettable<double> {
public:
    explicit DoubleValue(double value = 0.0) : _value(value) {}

    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    void Set(double value) override {
        _value = value;
        _valueChanged.Invoke(value);
    }

private:
    Vorn::Event<double> _valueChanged;
    double _value = 0.0;
};

} // namespace Vorn::Common::Values
