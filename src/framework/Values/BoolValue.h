#pragma once

#include "framework/Events/Event.h"
#include "framework/Values/ISettable.h"

namespace Vorn::Common::Values {

// A flag that fires only when it really changes (unlike the numeric holders).
class BoolValue : public ISettable<bool> {
public:
    explicit BoolValue(bool value = false) { Set(value); }

    Vorn::Sink<bool>& ValueChanged() override { return _valueChanged; }
    bool Value() const override { return _isValue; }
    void Set(bool value) override {
        if (_isValue == value) {
            return;
        }
        _isValue = value;
        _valueChanged.Invoke(value);
    }

private:
    Vorn::Event<bool> _valueChanged;
    bool _isValue = false;
};

} // namespace Vorn::Common::Values
