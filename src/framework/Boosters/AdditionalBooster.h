#pragma once

#include "framework/Boosters/IBooster.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

namespace Vorn::Boosters {

// source + a fixed addition, following the source. Starts active; ActiveChanged fires only on a
// real change. Disconnects when destroyed.
class AdditionalBooster : public Vorn::Boosters::Common::IBooster {
public:
    AdditionalBooster(double additionalValue, Vorn::Common::Values::IValue<double>& originalValue);

    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    double Value() const override { return _value; }
    void SetActive(bool isActive) override;

private:
    void Recalculate();

    Vorn::Event<bool> _activeChanged;
    Vorn::Event<double> _valueChanged;
    bool _isActive = true;
    double _value = 0.0;
    double _additionalValue;
    Vorn::Common::Values::IValue<double>* _originalValue;
    Vorn::ScopedConnection _connection;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters
