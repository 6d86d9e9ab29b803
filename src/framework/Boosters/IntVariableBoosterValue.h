#pragma once

#include "framework/Boosters/IBooster.h"
#include "framework/Common/IntegerArithmetic.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <cstdint>
#include <type_traits>

namespace Vorn::Boosters {

// base x group in 32-bit integers (wrapping), recomputed when either side fires. Starts active;
// ActiveChanged fires only on a real change. Disconnects from both sides when destroyed.
template <class T, class TU>
class IntVariableBoosterValue : public Vorn::Boosters::Common::IBoosterOf<std::int32_t> {
    static_assert(std::is_base_of_v<Vorn::Common::Values::IValue<std::int32_t>, T>,
                  "T must be an IValue<int>");
    static_assert(std::is_base_of_v<Vorn::Common::Values::IValue<std::int32_t>, TU>,
                  "TU must be an IValue<int>");

public:
    IntVariableBoosterValue(T& baseValue, TU& boosterGroup)
        : _baseValue(&baseValue), _boosterGroup(&boosterGroup) {
        _onBase =
            baseValue.ValueChanged().Subscribe(_lifetime.Guard([this](std::int32_t) { Recalculate(); }));
        _onGroup =
            boosterGroup.ValueChanged().Subscribe(_lifetime.Guard([this](std::int32_t) { Recalculate(); }));
        Recalculate();
    }

    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<std::int32_t>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    std::int32_t Value() const override { return _value; }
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
        _value = Vorn::Common::Arithmetic::WrappingMultiply(_baseValue->Value(), _boosterGroup->Value());
        _valueChanged.Invoke(_value);
    }

    Vorn::Event<bool> _activeChanged;
    Vorn::Event<std::int32_t> _valueChanged;
    bool _isActive = true;
    std::int32_t _value = 0;
    T* _baseValue;
    TU* _boosterGroup;
    Vorn::ScopedConnection _onBase;
    Vorn::ScopedConnection _onGroup;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters
