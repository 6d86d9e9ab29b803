#pragma once
// LocalizedCountdown: a countdown drawn in the world ("Ready in 01m : 20s" over a building site),
// through the object's FormattedLocalizedTmp, so it follows the language like every other text.
//
// Supports: a timer to follow (shown while it runs, hidden otherwise), the text rewritten only when
// its whole seconds change; the format key's {0} takes the time as the duration texts write it.
// Does not support: a timer that is destroyed before the countdown (the game state's outlive the scene).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <string>

namespace Vorn::Time::Timer {
class ITimer;
}
namespace Engine {
class LabelRenderer;
}

namespace Game::UI {

class FormattedLocalizedTmp;

class LocalizedCountdown final : public Engine::Behaviour {
public:
    void SetTimer(Vorn::Time::Timer::ITimer* timer);
    Vorn::Time::Timer::ITimer* Timer() const { return _timer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Show();

    Vorn::Time::Timer::ITimer* _timer = nullptr;
    FormattedLocalizedTmp* _text = nullptr;
    Engine::LabelRenderer* _label = nullptr;
    std::string _shown;
    Vorn::ScopedConnection _started, _stopped, _tick;
};

} // namespace Game::UI
