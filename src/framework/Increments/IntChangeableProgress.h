#pragma once

#include "framework/Common/IFullable.h"
#include "framework/Common/Lifetime.h"
#include "framework/Currencies/IntCurrency.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Vorn::Common::Progress {

// A currency counting toward a target value that can itself change. After every ValueChanged of
// either: reached = current >= target; a reached progress without overflow is set down to the
// target (which re-enters this check); then Changed(current, target), then the full flag takes
// `reached` (FullChanged only when it differs). The currency and the target are shared, not
// owned; the progress disconnects from both when destroyed.
template <class T> class IntChangeableProgress : public Vorn::Common::IFullable {
    static_assert(std::is_base_of_v<Vorn::Common::Values::IValue<std::int32_t>, T>,
                  "T must be an IValue<int>");

public:
    IntChangeableProgress(Vorn::Common::Currency::IntCurrency& current, T& target, bool isOverflow)
        : _current(&current), _target(&target), _isOverflow(isOverflow) {
        _onCurrent = current.ValueChanged().Subscribe(_lifetime.Guard([this](std::int32_t) { Check(); }));
        _onTarget = target.ValueChanged().Subscribe(_lifetime.Guard([this](std::int32_t) { Check(); }));
    }

    Vorn::Sink<bool>& FullChanged() override { return _fullChanged; }
    Vorn::Sink<std::int32_t, std::int32_t>& Changed() { return _changed; }
    bool IsFull() const override { return _isFull; }
    Vorn::Common::Currency::ICurrency<std::int32_t>& Current() { return *_current; }
    T& Target() { return *_target; }

    // Adds to the current currency (which refuses a negative amount).
    void Add(std::int32_t value) { _current->Add(value); }
    std::pair<std::int32_t, std::int32_t> GetValues() const { return {_current->Value(), _target->Value()}; }

private:
    void Check() {
        const bool reached = _current->Value() >= _target->Value();
        if (reached && !_isOverflow && _target->Value() < _current->Value()) {
            _current->Set(_target->Value());
        }
        _changed.Invoke(_current->Value(), _target->Value());
        if (reached != _isFull) {
            _isFull = reached;
            _fullChanged.Invoke(reached);
        }
    }

    Vorn::Event<bool> _fullChanged;
    Vorn::Event<std::int32_t, std::int32_t> _changed;
    bool _isFull = false;
    Vorn::Common::Currency::IntCurrency* _current;
    T* _target;
    bool _isOverflow;
    Vorn::ScopedConnection _onCurrent;
    Vorn::ScopedConnection _onTarget;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Progress
