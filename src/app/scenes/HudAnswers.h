#pragma once
// HudAnswers: the HUD answering what happens in the game: money coming in (ProfitAccrualDisplay), every
// payment of the prisoners' profit, and every reward paid in money with its coins (the offline
// earnings' collect too: they pay the money without the reward path); the missions button pops when a
// mission is completed, and the ×2 status pops as the bonus starts and as it ends.
//
// Supports: the scene's profit accrual, the reward accrual, the offline earnings' window, the general
// missions and the ×2 bonus's timer, listened to while enabled; each event starts its pop once (a
// ScaleAnimation, a quarter second, posed only while it plays).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::UI::Hud {
class ProfitAccrualDisplay;
}
namespace Vorn::Animations {
class ScaleAnimation;
}

namespace Game::App {

class HudAnswers final : public Engine::Behaviour {
public:
    void SetDisplay(UI::Hud::ProfitAccrualDisplay* display) { _display = display; }
    // The pops of the missions button and of the ×2 status (either may be null: not answered).
    void SetPops(Vorn::Animations::ScaleAnimation* missions, Vorn::Animations::ScaleAnimation* bonus) {
        _missionsPop = missions;
        _bonusPop = bonus;
    }
    int MissionPops() const { return _missionPops; }
    int BonusPops() const { return _bonusPops; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PopMissions();
    void PopBonus();

    UI::Hud::ProfitAccrualDisplay* _display = nullptr;
    Vorn::Animations::ScaleAnimation* _missionsPop = nullptr;
    Vorn::Animations::ScaleAnimation* _bonusPop = nullptr;
    int _missionPops = 0;
    int _bonusPops = 0;
    Vorn::ScopedConnection _paid;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Game::App
