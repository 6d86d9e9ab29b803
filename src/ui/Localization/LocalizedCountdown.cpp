/*
 * Shows a timer's remaining time through the text component on the same object and hides the label
 * while the timer is not running. Enabling the component or giving it a timer leads to Follow,
 * which subscribes to the timer's events; each event ends in Show.
 */
#include "ui/Localization/LocalizedCountdown.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "framework/Formatting/TimeConvertor.h"
#include "framework/Timers/ITimer.h"
#include "ui/Localization/Localized.h"

namespace Game::UI {

// While disabled the timer is only stored, and OnEnable follows it later. The pointer is not owned
// and is read in Show, so it must stay valid until replaced.
void LocalizedCountdown::SetTimer(Vorn::Time::Timer::ITimer* timer) {
    _timer = timer;
    if (IsActiveAndEnabled()) {
        Follow();
    }
}

void LocalizedCountdown::OnEnable() {
    _text = GetGameObject().GetComponent<FormattedLocalizedTmp>();
    _label = GetGameObject().GetComponent<Engine::LabelRenderer>();
    if (_label != nullptr) {
        _label->SetStatic(false); // it changes every second
    }
    Follow();
}

void LocalizedCountdown::Follow() {
    // Drops the connections to the previous timer first, so it can no longer trigger Show.
    OnDisable();
    if (_timer != nullptr) {
        _started = _timer->Started().Subscribe([this] { Show(); });
        _stopped = _timer->Stopped().Subscribe([this] { Show(); });
        _tick = _timer->Tick().Subscribe([this](double) { Show(); });
    }
    // A timer already running or stopped may send no event now, so the current state is shown
    // directly.
    Show();
}

void LocalizedCountdown::OnDisable() {
    _started.Disconnect();
    _stopped.Disconnect();
    _tick.Disconnect();
}

void LocalizedCountdown::Show() {
    const bool running = _timer != nullptr && _timer->IsActive();
    if (_label != nullptr) {
        _label->SetVisible(running);
    }
    if (!running || _text == nullptr) {
        return;
    }
    std::string time = Vorn::Time::TimeConvertor::GetStringTime(_timer->LeftTime());
    // Ticks that leave the formatted time unchanged cause no new render.
    if (time != _shown) {
        _shown = time;
        _text->SetValue(_shown);
    }
}

} // namespace Game::UI
