#pragma once
// MoneyBonusOfferChecker: the money bonus's side button at the HUD's bottom right, above the ×2 status.
// Hidden until the offer is ready (60 s after start), then it slides in from the right edge; a press opens
// the money bonus window; when the offer is taken or turned down it slides out and the readiness check starts
// again (every 1 s).
//
// Supports: Init as a start-up step (runs even if the window is never opened), the id
// "hud/moneybonus" on the button.
// Does not support: an offer that stops being ready while the button shows (only the answers move it).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"

namespace Engine {
class Runtime;
}
namespace Vorn::UI {
class MovableSideUIAxisX;
}
namespace Game::UI::Widgets {
class Button;
}
namespace Game::Purchasing::Bonuses {
class MoneyBonus;
}

namespace Game::Purchasing::UI::Windows {

class MoneyBonusWindow;

class MoneyBonusOfferChecker final : public Engine::Behaviour,
                                     public Vorn::Initialization::IThreadInitiation {
public:
    static constexpr double CheckInterval = 1.0; // seconds

    // Makes the side button under hudRoot (the HUD's object).
    void Build(Engine::Runtime& runtime, Engine::GameObject& hudRoot, MoneyBonusWindow* window,
               Bonuses::MoneyBonus* moneyBonus);
    void Init() override;
    bool IsReady() const { return _isReady; }
    void OpenBonus();

protected:
    void Update() override;

private:
    void OnWatched();

    MoneyBonusWindow* _moneyBonusWindow = nullptr;
    Vorn::UI::MovableSideUIAxisX* _movableSide = nullptr;
    Game::UI::Widgets::Button* _openBonusButton = nullptr;
    Bonuses::MoneyBonus* _moneyBonus = nullptr;
    bool _isReady = false;
    bool _checking = false;
    double _checkIn = 0.0;
    Vorn::ScopedConnection _watched, _clicked;
};

} // namespace Game::Purchasing::UI::Windows
