#pragma once
// FigureAnimationsSetting: binds the figures' animator handler to the player's character-animations
// setting once the settings are loaded (at once when they already are, else on their Loaded); until
// then the figures stand still (the handler's placeholder is off). Every change of the setting applies
// at once through the handler.
//
// Supports: one handler, found in the scene when the behaviour starts; settings loaded again (a new
// settings object) rebind.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Game::Visitors {
class VisitorsAnimatorHandler;
}
namespace Game::Settings {
class GameSettings;
}

namespace Game::App {

class FigureAnimationsSetting final : public Engine::Behaviour {
public:
    void SetHandler(Visitors::VisitorsAnimatorHandler* handler) { _handler = handler; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(Settings::GameSettings& settings);

    Visitors::VisitorsAnimatorHandler* _handler = nullptr;
    Vorn::ScopedConnection _loaded;
};

} // namespace Game::App
