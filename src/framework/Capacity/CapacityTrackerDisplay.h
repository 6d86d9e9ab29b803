#pragma once
// Scene displays of a capacity tracker's text form ("current/max").
//
// Supports: Init(tracker) at any time; while enabled, following both events of the tracker and
// writing its text on every change and once when enabled (or when Init is called while enabled);
// the text goes to the ITextField (the one timer displays write to) given by the scene builder and is kept in
// Text(). Does not support: formatting of its own (the tracker's ToString is shown as it is), localization
// keys (the text is a number pair). The tracker must outlive the display's enabled time.

#include "engine/core/Behaviour.h"
#include "framework/Capacity/ICapacityTrackable.h"
#include "framework/Capacity/IntValueCapacityTracker.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Timers/IProgressive.h"

#include <cstdint>
#include <string>

namespace Vorn::Common::Capacity {

namespace Detail {
// The shared following of one tracker; T is the tracker's value type.
template <class Tracker, class T> class TrackerTextDisplay : public Engine::Behaviour {
public:
    void Init(Tracker& capacityTrackable) {
        _tracker = &capacityTrackable;
        if (IsActiveAndEnabled()) {
            Follow();
        }
    }
    void SetTextField(Vorn::Time::Timer::ITextField* target) { _target = target; }
    const std::string& Text() const { return _text; }

protected:
    void OnEnable() override { Follow(); }
    void OnDisable() override {
        _onValue.Disconnect();
        _onMaxValue.Disconnect();
    }

private:
    void Follow() {
        OnDisable();
        if (_tracker == nullptr) {
            return;
        }
        _onValue = _tracker->ValueChanged().Subscribe(_lifetime.Guard([this](T) { Show(); }));
        _onMaxValue = _tracker->MaxValueChanged().Subscribe(_lifetime.Guard([this](T) { Show(); }));
        Show();
    }
    void Show() {
        _text = _tracker->ToString();
        if (_target != nullptr) {
            _target->SetText(_text);
        }
    }

    Tracker* _tracker = nullptr;
    Vorn::Time::Timer::ITextField* _target = nullptr;
    std::string _text;
    Vorn::ScopedConnection _onValue;
    Vorn::ScopedConnection _onMaxValue;
    Vorn::Common::Lifetime _lifetime;
};
} // namespace Detail

class CapacityTrackerDisplay
    : public Detail::TrackerTextDisplay<ICapacityTrackable<std::int32_t>, std::int32_t> {};

class IntValueCapacityTrackerDisplay
    : public Detail::TrackerTextDisplay<IntValueCapacityTracker, IntValueCapacityTracker::Source*> {};

} // namespace Vorn::Common::Capacity
