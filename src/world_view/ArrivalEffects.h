#pragma once
// ArrivalEffects: the field's answer to a van arriving (a ring widening round the van where it stops)
// and to each prisoner stepping out (a small ring at the van's door), each a FieldEffect.
//
// Supports: Setup (scene data: the scene's van routes and unloadings, listened to while enabled); an effect
// started once per event, posed only on drawn frames (FieldEffect), several at once from a small pool.
// Does not support: sounds (GameSounds plays the van's), the van leaving (no answer).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Engine {
class Runtime;
}
namespace Game::GameWorld::Prisonable::Arrival::Transportation {
class PrisonVanRoute;
class PrisonersUnloading;
} // namespace Game::GameWorld::Prisonable::Arrival::Transportation

namespace Game::WorldView {

class FieldEffect;

class ArrivalEffects final : public Engine::Behaviour {
public:
    using VanRoute = GameWorld::Prisonable::Arrival::Transportation::PrisonVanRoute;
    using Unloading = GameWorld::Prisonable::Arrival::Transportation::PrisonersUnloading;

    // Scene data: every van route and unloading of the scene.
    void Setup(Engine::Runtime& runtime);
    int VanEffects() const { return _vanEffects; }
    int StepOutEffects() const { return _stepOutEffects; }
    int Playing() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FieldEffect& IdleEffect();

    std::vector<VanRoute*> _routes;
    std::vector<Unloading*> _unloadings;
    std::vector<FieldEffect*> _effects;
    std::vector<Vorn::ScopedConnection> _connections;
    int _vanEffects = 0;
    int _stepOutEffects = 0;
};

} // namespace Game::WorldView
