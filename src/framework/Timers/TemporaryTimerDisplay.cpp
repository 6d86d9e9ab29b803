/*
 * Connects timer events to a progress bar and a text field. The bar display subscribes once in
 * Awake and then follows the timer's events, while the text display subscribes each time it is
 * enabled and writes only when a tick arrives.
 */
#include "framework/Timers/TemporaryTimerDisplay.h"

#include "engine/log/Log.h"
#include "framework/Formatting/TimeConvertor.h"

namespace Vorn::Time::Timer {

void TemporaryTimerDisplay::Awake() {
    if (_temporary == nullptr) {
        Engine::Log::Error("{} on '{}': no timer to show", "TemporaryTimerDisplay", Name());
        return;
    }
    _timer = &_temporary->Timer();
    _connections.emplace_back(_timer->Started().Subscribe([this] {
        ShowBar(true);
        ShowProgress();
    }));
    _connections.emplace_back(_timer->Tick().Subscribe([this](double) { ShowProgress(); }));
    _connections.emplace_back(_timer->Stopped().Subscribe([this] { ShowBar(false); }));
    // The timer may have started before this display subscribed, so its current state is shown
    // here instead of waiting for Started.
    ShowBar(_timer->IsActive());
    if (_timer->IsActive()) {
        ShowProgress();
    }
}

void TemporaryTimerDisplay::ShowProgress() {
    if (_progressBar != nullptr) {
        _progressBar->SetValue(_timer->GetProgress());
    }
}

void TemporaryTimerDisplay::ShowBar(bool shown) {
    if (_progressBarObject != nullptr) {
        _progressBarObject->SetActive(shown || _isActiveWait);
    }
}

void TimerTimeDisplay::OnEnable() {
    // The timer is looked up only here, so one given to the TimerDisplay later is picked up at the
    // next enable.
    ITimer* timer = _timerDisplay != nullptr ? _timerDisplay->Timer() : nullptr;
    if (timer == nullptr || _text == nullptr) {
        return; // nothing to show yet
    }
    _tickConnection = timer->Tick().Subscribe(
        [this](double left) { _text->SetText(TimeConvertor::ToString(left, _timeFormatType)); });
}

} // namespace Vorn::Time::Timer
