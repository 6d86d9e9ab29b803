#pragma once

#include "framework/Boosters/FollowerBooster.h"
#include "framework/Common/IntegerArithmetic.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <cstdint>
#include <type_traits>

namespace Vorn::Boosters {

// base x group in V (double, or std::int32_t wrapping on overflow), recomputed (and fired) when
// either side fires, reading the other side's current value. Starts active; ActiveChanged fires
// only on a real change. Both sides are shared and must outlive their use; the booster
// disconnects from both when destroyed. Used through VariableBoosterValue and
// IntVariableBoosterValue.
template <class V, class T, class TU> class BasicVariableBoosterValue : public FollowerBooster<V> {
    static_assert(std::is_base_of_v<Vorn::Common::Values::IValue<V>, T>,
                  "T must be an IValue of the value type");
    static_assert(std::is_base_of_v<Vorn::Common::Values::IValue<V>, TU>,
                  "TU must be an IValue of the value type");

public:
    BasicVariableBoosterValue(T& baseValue, TU& boosterGroup)
        : _baseValue(&baseValue), _boosterGroup(&boosterGroup) {
        _onBase = baseValue.ValueChanged().Subscribe(_lifetime.Guard([this](V) { Recalculate(); }));
        _onGroup = boosterGroup.ValueChanged().Subscribe(_lifetime.Guard([this](V) { Recalculate(); }));
        Recalculate();
    }

    T& BaseValue() const { return *_baseValue; }
    TU& BoosterGroup() const { return *_boosterGroup; }

private:
    static double Multiply(double a, double b) { return a * b; }
    static std::int32_t Multiply(std::int32_t a, std::int32_t b) {
        return Vorn::Common::Arithmetic::WrappingMultiply(a, b);
    }

    void Recalculate() { this->SetValue(Multiply(_baseValue->Value(), _boosterGroup->Value())); }

    T* _baseValue;
    TU* _boosterGroup;
    Vorn::ScopedConnection _onBase;
    Vorn::ScopedConnection _onGroup;
    Vorn::Common::Lifetime _lifetime;
};

// base x group in doubles (see BasicVariableBoosterValue).
template <class T, class TU> class VariableBoosterValue : public BasicVariableBoosterValue<double, T, TU> {
public:
    VariableBoosterValue(T& baseValue, TU& boosterGroup)
        : BasicVariableBoosterValue<double, T, TU>(baseValue, boosterGroup) {}
};

} // namespace Vorn::Boosters
