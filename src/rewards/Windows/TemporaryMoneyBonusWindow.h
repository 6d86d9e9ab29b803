#pragma once
// TemporaryMoneyBonusWindow: the 20-minute double profit. The bonus text shows the minutes a press
// adds, the timer shows what is left while it runs, and each press of the reward button adds 1,200 s
// and asks for a save at once.
//
// Supports: ids "TemporaryMoneyBonusWindow/activate", "TemporaryMoneyBonusWindow/timer",
// "TemporaryMoneyBonusWindow/close"; pressing while the bonus runs (the time stacks, up to the
// bonus's cap: the button is off while a press would pass it, saying so).

#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

#include <functional>

namespace Vorn::Ads::UI {
class AdsButtonsState;
}
namespace Game::Purchasing::Bonuses {
class TemporaryMoneyBonus;
}

namespace Game::Purchasing::UI::Windows {

class TemporaryMoneyBonusWindow final : public Game::UI::Windows::Window {
public:
    // requestSave: asks the autosave for a save now (may be empty).
    void Build(Engine::Runtime& runtime, const Game::UI::GameWindows::WindowFrame& frame,
               Bonuses::TemporaryMoneyBonus* moneyBonus, std::function<void()> requestSave);
    Game::UI::Widgets::Button* ActivateButton() { return _activate; }
    const char* TypeName() const override { return "TemporaryMoneyBonusWindow"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();

    Game::UI::Widgets::Button* _activate = nullptr;
    Game::UI::Widgets::Text* _bonusDisplay = nullptr;
    Game::UI::Widgets::Text* _timerDisplay = nullptr;
    Vorn::Ads::UI::AdsButtonsState* _adsWatching = nullptr;
    Bonuses::TemporaryMoneyBonus* _moneyBonus = nullptr;
    std::function<void()> _requestSave;
    Vorn::ScopedConnection _watched;
    int _shownSeconds = -1;
    bool _shownActive = false;
    std::string _shownInactive;
};

} // namespace Game::Purchasing::UI::Windows
