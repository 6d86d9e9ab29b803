#pragma once

#include "framework/Boosters/IBooster.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

namespace Vorn::Boosters {

// 1 - source, following the source; 0.0001 when that is 0 or less, so the factor never reaches
// zero. Starts active; ActiveChanged fires only on a real change. Disconnects when destroyed.
class ReverseBooster : public Vorn::Boosters::Common::IBooster {
public:
    static constexpr double kMinimum = 0.0001;

    explicit ReverseBooster(Vorn::Common::Values::IValue<double>& originalValue);

    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    double Value() const override { return _value; }
    void SetActive(bool isActive) override;

private:
    void Recalculate();

    static constexpr double _baseValue = 1.0;

    Vorn::Event<bool> _activeChanged;
    Vorn::Event<double> _valueChanged;
    bool _isActive = true;
    double _value = 0.0;
    Vorn::Common::Values::IValue<double>* _originalValue;
    Vorn::ScopedConnection _connection;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters
