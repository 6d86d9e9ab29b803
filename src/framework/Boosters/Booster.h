#pragma once

#include "framework/Boosters/IBooster.h"
#include "framework/Events/Event.h"

namespace Vorn::Boosters {

// A fixed number with a switch. SetActive stores and fires ActiveChanged on every call, also when
// unchanged (so a group holding it recomputes each time). Only derived types set the value.
class Booster : public Vorn::Boosters::Common::IBooster {
public:
    Booster(double value, bool isActive) : _isActive(isActive), _value(value) {}

    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    double Value() const override { return _value; }

    void SetActive(bool isActive) override {
        _isActive = isActive;
        _activeChanged.Invoke(isActive);
    }

protected:
    // Stores and fires ValueChanged on every call.
    void SetValue(double value) {
        _value = value;
        _valueChanged.Invoke(value);
    }

private:
    Vorn::Event<bool> _activeChanged;
    Vorn::Event<double> _valueChanged;
    bool _isActive = false;
    double _value = 0.0;
};

} // namespace Vorn::Boosters
