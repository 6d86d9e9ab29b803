#pragma once
// MoneyBonusWindow: the money bonus offer, 8 to 11 minutes of the prison's profit. The reward is drawn
// once per opening and shown abbreviated; the reward button pays it and pauses the offer for 120 s,
// closing the window without taking it turns the offer down (60 s).
//
// Supports: ids "MoneyBonusWindow/take", "MoneyBonusWindow/reward", "MoneyBonusWindow/close".
// Does not support: opening while the offer is not ready (the side button's checker only opens it
// when it is).

#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

namespace Vorn::Ads::UI {
class AdsButtonsState;
}
namespace Game::Purchasing::Bonuses {
class MoneyBonus;
}
namespace Game::Purchasing::Reward {
class RewardAccrual;
}

namespace Game::Purchasing::UI::Windows {

class MoneyBonusWindow final : public Game::UI::Windows::Window {
public:
    void Build(Engine::Runtime& runtime, const Game::UI::GameWindows::WindowFrame& frame,
               Bonuses::MoneyBonus* moneyBonus, Reward::RewardAccrual* rewardAccrual);
    void Open() override;
    double Reward() const { return _reward; }
    Game::UI::Widgets::Button* TakeButton() { return _take; }
    const char* TypeName() const override { return "MoneyBonusWindow"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWatched(bool isWatched);
    void OnClosing(Game::UI::Windows::Window& window);

    Game::UI::Widgets::Button* _take = nullptr;
    Game::UI::Widgets::Text* _moneyBonusDisplay = nullptr;
    Vorn::Ads::UI::AdsButtonsState* _adsWatching = nullptr;
    Reward::RewardAccrual* _rewardAccrual = nullptr;
    Bonuses::MoneyBonus* _moneyBonus = nullptr;
    double _reward = 0.0;
    Vorn::ScopedConnection _watched;
    Vorn::ScopedConnection _closing;
};

} // namespace Game::Purchasing::UI::Windows
