#pragma once

#include "framework/Boosters/IBooster.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <type_traits>

namespace Vorn::Boosters {

// base x group, recomputed (and fired) when either side fires, reading the other side's current
// value. Starts active; ActiveChanged fires only on a real change. Both sides are shared and must
// outlive their use; the booster disconnects from both when destroyed.
template <class T, class TU> class VariableBoosterValue : public Vorn::Boosters::Common::IBooster {
    static_assert(std::is_base_of_v<Vorn::Common::Values::IValue<double>, T>, "T must be an IValue<double>");
    static_assert(std::is_base_of_v<Vorn::Common::Values::IValue<double>, TU>,
                  "TU must be an IValue<double>");

public:
    VariableBoosterValue(T& baseValue, TU& boosterGroup)
        : _baseValue(&baseValue), _boosterGroup(&boosterGroup) {
        _onBase = baseValue.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }));
        _onGroup = boosterGroup.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }));
        Recalculate();
    }

    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    double Value() const override { return _value; }
    void SetActive(bool isActive) override {
        if (_isActive == isActive) {
            return;
        }
        _isActive = isActive;
        _activeChanged.Invoke(isActive);
    }

    T& BaseValue() const { return *_baseValue; }
    TU& BoosterGroup() const { return *_boosterGroup; }

private:
    void Recalculate() {
        _value = _baseValue->Value() * _boosterGroup->Value();
        _valueChanged.Invoke(_value);
    }

    Vorn::Event<bool> _activeChanged;
    Vorn::Event<double> _valueChanged;
    bool _isActive = true;
    double _value = 0.0;
    T* _baseValue;
    TU* _boosterGroup;
    Vorn::ScopedConnection _onBase;
    Vorn::ScopedConnection _onGroup;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters
