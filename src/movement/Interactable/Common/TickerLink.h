#pragma once
// TickerLink: a subscription to the shared ticker's Tick that waits for the ticker when none exists
// yet (the places are built before the game scene starts its ticker) and lets go when destroyed.

#include "framework/Timers/TimerTicker.h"

#include <functional>
#include <utility>

namespace Game::Interactable::Common {

class TickerLink {
public:
    TickerLink() = default;
    TickerLink(const TickerLink&) = delete;
    TickerLink& operator=(const TickerLink&) = delete;

    void Connect(std::function<void()> onTick) {
        _onTick = std::move(onTick);
        Attach();
    }
    void Disconnect() {
        _tick.Disconnect();
        _appeared.Disconnect();
        _onTick = nullptr;
    }
    bool IsConnected() const { return _onTick != nullptr; }

private:
    void Attach() {
        _tick.Disconnect();
        _appeared.Disconnect();
        // A ticker that goes away leaves the link waiting for the next one.
        _appeared = Vorn::Time::Timer::TimerTicker::Appeared().Subscribe([this] { Attach(); });
        if (auto* ticker = Vorn::Time::Timer::TimerTicker::Instance()) {
            _tick = ticker->Tick().Subscribe([this] {
                if (_onTick) {
                    _onTick();
                }
            });
        }
    }

    std::function<void()> _onTick;
    Vorn::ScopedConnection _tick;
    Vorn::ScopedConnection _appeared;
};

} // namespace Game::Interactable::Common
