#pragma once
// MoneyParticle: the coins that rise where money is made (a served counter, a manager's pay).
// A counter in a headless run, a short burst in the window (the engine's particle system).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "prison_world/Managers/IMoneyEffect.h"

namespace Game::Particles {

class MoneyParticle final : public Engine::Behaviour, public GameWorld::Managers::IMoneyEffect {
public:
    void Play() override {
        if (_system == nullptr) {
            _system = &GetGameObject().AddComponent<Engine::ParticleSystem>();
        }
        _system->Play();
    }
    std::int64_t PlayCount() const { return _system != nullptr ? _system->PlayCount() : 0; }

private:
    Engine::ParticleSystem* _system = nullptr;
};

} // namespace Game::Particles
