#pragma once
// ServicePlaceTimerDisplay: the progress bar of one service point's timer. The point is bound to its
// state at room Init, after this display is created, so the display takes the timer then.

#include "framework/Timers/TemporaryTimerDisplay.h"
#include "prison_world/Rooms/Service/ServicePoint.h"

namespace Game::GameWorld::Rooms::Service {

class ServicePlaceTimerDisplay final : public Vorn::Time::Timer::TemporaryTimerDisplay {
public:
    void SetServicePlace(ServicePoint* servicePlace) { _servicePlace = servicePlace; } // before creation

protected:
    void Awake() override {
        _temporary = _servicePlace;
        if (_servicePlace != nullptr && _servicePlace->State() == nullptr) {
            _bound = _servicePlace->Initialized().Subscribe([this] {
                _bound.Disconnect();
                TemporaryTimerDisplay::Awake();
            });
            return;
        }
        TemporaryTimerDisplay::Awake();
    }
    void OnDestroy() override {
        _bound.Disconnect();
        TemporaryTimerDisplay::OnDestroy();
    }

private:
    ServicePoint* _servicePlace = nullptr;
    Vorn::ScopedConnection _bound;
};

} // namespace Game::GameWorld::Rooms::Service
