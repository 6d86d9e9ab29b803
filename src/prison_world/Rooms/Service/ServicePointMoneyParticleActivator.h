#pragma once
// ServicePointMoneyParticleActivator: every completed service of its point plays the money effect.
// The point is bound at room Init, after this object is created, so it follows the point's Initialized.

#include "prison_world/Particles/MoneyParticle.h"
#include "prison_world/Rooms/Service/ServicePoint.h"
#include "world_state/Service/ServicePointState.h"

namespace Game::GameWorld {

class ServicePointMoneyParticleActivator final : public Engine::Behaviour {
public:
    // Scene data, before creation.
    void Setup(Rooms::Service::ServicePoint* servicePoint, Particles::MoneyParticle* moneyParticle) {
        _servicePoint = servicePoint;
        _moneyParticle = moneyParticle;
    }

protected:
    void Awake() override {
        if (_servicePoint == nullptr || _moneyParticle == nullptr) {
            return;
        }
        _bound = _servicePoint->Initialized().Subscribe([this] { Bind(); });
        Bind();
    }
    void OnDestroy() override {
        _bound.Disconnect();
        _serviced.Disconnect();
    }

private:
    void Bind() {
        if (auto* state = _servicePoint->State()) {
            _serviced = state->Serviced().Subscribe([this] { _moneyParticle->Play(); });
        }
    }

    Rooms::Service::ServicePoint* _servicePoint = nullptr;
    Particles::MoneyParticle* _moneyParticle = nullptr;
    Vorn::ScopedConnection _bound;
    Vorn::ScopedConnection _serviced;
};

} // namespace Game::GameWorld
