/*
 * Keeps on/off values and reports their changes, fed by clicks, an openable or a timer. Each
 * source ends in SetIsOn, which filters out repeats.
 */
#include "ui/Widgets/State.h"

#include "framework/Common/IOpenable.h"
#include "framework/Timers/ITimer.h"
#include "ui/Widgets/Button.h"

namespace Vorn::Switches {

void State::SetIsOn(bool isOn) {
    if (_isOn == isOn) {
        return;
    }
    // Stored before the event, so a listener that asks IsOn gets the new value.
    _isOn = isOn;
    _changed.Invoke(isOn);
}

void ClickerSwitch::SetButton(Game::UI::Widgets::Button* button) {
    _click.Disconnect();
    if (button != nullptr) {
        _click = button->Clicked().Subscribe([this] { SetState(!IsOn()); });
    }
}

void OpennessState::SetOpenable(Vorn::Common::IOpenable* openable) {
    _openable = openable;
    _connection.Disconnect();
    if (openable == nullptr) {
        return;
    }
    // Takes the present state first, as the subscription reports only later changes.
    SetIsOn(openable->IsOpen());
    _connection = openable->OpenChanged().Subscribe([this](bool open) { SetIsOn(open); });
}

void TimerActivityState::OnEnable() {
    if (_timer == nullptr) {
        return;
    }
    // Catches up on starts and stops missed while disabled.
    SetIsOn(_timer->IsActive());
    _started = _timer->Started().Subscribe([this] { SetIsOn(true); });
    _stopped = _timer->Stopped().Subscribe([this] { SetIsOn(false); });
}

void TimerActivityState::OnDisable() {
    _started.Disconnect();
    _stopped.Disconnect();
}

} // namespace Vorn::Switches
