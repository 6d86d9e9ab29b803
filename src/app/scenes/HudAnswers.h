#pragma once
// HudAnswers: money coming in answered on the HUD (ProfitAccrualDisplay): every payment of the
// prisoners' profit, and every reward paid in money with its coins (the offline earnings' collect too:
// they pay the money without the reward path).
//
// Supports: the scene's profit accrual, the reward accrual and the offline earnings' window, listened to
// while enabled.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::UI::Hud {
class ProfitAccrualDisplay;
}

namespace Game::App {

class HudAnswers final : public Engine::Behaviour {
public:
    void SetDisplay(UI::Hud::ProfitAccrualDisplay* display) { _display = display; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UI::Hud::ProfitAccrualDisplay* _display = nullptr;
    Vorn::ScopedConnection _paid;
    std::vector<Vorn::ScopedConnection> _offline;
};

} // namespace Game::App
