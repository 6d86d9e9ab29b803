#pragma once
// Starts the game scene's Initializer once the game state is loaded (at once when it already is).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Vorn::Initialization {
class Initializer;
}

namespace Game::Core {

class GameInfoInitializer final : public Engine::Behaviour {
public:
    // Scene data: set before the object is created.
    void SetInitializer(Vorn::Initialization::Initializer* initializer) { _initializer = initializer; }

protected:
    void Awake() override;

private:
    void OnLoaded();

    Vorn::Initialization::Initializer* _initializer = nullptr;
    Vorn::ScopedConnection _loadedConnection;
};

} // namespace Game::Core
