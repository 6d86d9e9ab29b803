#pragma once

#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <type_traits>

namespace Vorn::Common::Values {

// Mirrors a double source that can be swapped. Built: copies the source's value without firing.
// Set(source): follows the new source and fires once with its value (also when the number is the
// same). The current source must outlive its use; the mirror disconnects when destroyed.
template <class T> class VariableDoubleValue : public IValue<double> {
    static_assert(std::is_base_of_v<IValue<double>, T>, "T must be an IValue<double>");

public:
    explicit VariableDoubleValue(T& baseValue) : _value(baseValue.Value()), _baseValue(&baseValue) {
        Connect();
    }

    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    T& BaseValue() const { return *_baseValue; }

    virtual void Set(T& baseValue) {
        _connection.Disconnect();
        _baseValue = &baseValue;
        Connect();
        BaseValueOnValueChanged(_baseValue->Value());
    }

protected:
    virtual void BaseValueOnValueChanged(double value) {
        _value = value;
        _valueChanged.Invoke(value);
    }

private:
    void Connect() {
        _connection = _baseValue->ValueChanged().Subscribe(
            _lifetime.Guard([this](double v) { BaseValueOnValueChanged(v); }));
    }

    Vorn::Event<double> _valueChanged;
    double _value = 0.0;
    T* _baseValue = nullptr;
    Vorn::ScopedConnection _connection;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Values
