#pragma once
// MoneyParticleSelectable: plays the money effect each time its selectable is tapped, while enabled.

#include "framework/Collections/SelectableBehaviour.h"
#include "prison_world/Particles/MoneyParticle.h"

namespace Game::Particles {

class MoneyParticleSelectable final : public Engine::Behaviour {
public:
    // Scene data, before the object is enabled.
    void Setup(MoneyParticle* moneyParticle, Vorn::Common::Selectable::SelectableBehaviour* selectable) {
        _moneyParticle = moneyParticle;
        _selectable = selectable;
    }

protected:
    void OnEnable() override {
        if (_moneyParticle != nullptr && _selectable != nullptr) {
            _selected = _selectable->Selected().Subscribe([this] { _moneyParticle->Play(); });
        }
    }
    void OnDisable() override { _selected.Disconnect(); }

private:
    MoneyParticle* _moneyParticle = nullptr;
    Vorn::Common::Selectable::SelectableBehaviour* _selectable = nullptr;
    Vorn::ScopedConnection _selected;
};

} // namespace Game::Particles
