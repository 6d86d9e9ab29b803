#pragma once

#include "framework/Boosters/IBooster.h"
#include "framework/Events/Event.h"

#include <cstdint>

namespace Vorn::Boosters {

// What the boosters that follow other sources share: the value they last computed and a switch
// that starts on and fires ActiveChanged only on a real change. The derived type subscribes to
// its sources (and disconnects when destroyed) and stores each result with SetValue. Built for
// double and std::int32_t only.
template <class T> class FollowerBooster : public Vorn::Boosters::Common::IBoosterOf<T> {
public:
    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<T>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    T Value() const override { return _value; }
    void SetActive(bool isActive) override {
        if (_isActive == isActive) {
            return;
        }
        _isActive = isActive;
        _activeChanged.Invoke(isActive);
    }

protected:
    FollowerBooster() = default;

    // Stores and fires ValueChanged on every call.
    void SetValue(T value) {
        _value = value;
        _valueChanged.Invoke(_value);
    }

private:
    Vorn::Event<bool> _activeChanged;
    Vorn::Event<T> _valueChanged;
    bool _isActive = true;
    T _value{};
};

extern template class FollowerBooster<double>;
extern template class FollowerBooster<std::int32_t>;

} // namespace Vorn::Boosters
