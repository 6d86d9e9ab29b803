#pragma once
// RateGameWindow: asks the player to rate the game and thanks them for it: the rate button fires
// Rated, opens the store page (the designers' link, http or https only, through the engine's link
// opener; recorded instead under a script), adds the gems and the minutes of double profit, and
// closes. The reward is given for pressing the button.
//
// Supports: Init as a start-up step (the texts of the reward), ids "RateGameWindow/rate",
// "RateGameWindow/later", "RateGameWindow/gems", "RateGameWindow/bonus", "RateGameWindow/close".
// Does not support: knowing whether the player really rated (nothing reports it back).

#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

#include <string>

namespace Game::Purchasing::Bonuses {
class TemporaryMoneyBonus;
}
namespace Game::Purchasing::Reward {
class RewardAccrual;
}
namespace Game::UI::Widgets {
class UrlOpener;
}

namespace Game::Purchasing::UI::Windows {

class RateGameWindow final : public Game::UI::Windows::Window,
                             public Vorn::Initialization::IThreadInitiation {
public:
    // The designers' values: gems, seconds of ×2 profit, the store page.
    void Build(Engine::Runtime& runtime, const Game::UI::GameWindows::WindowFrame& frame, int gemsCount,
               int bonusMoneySecondsCount, std::string url);
    void Setup(Reward::RewardAccrual* rewardAccrual, Bonuses::TemporaryMoneyBonus* moneyBonus) {
        _rewardAccrual = rewardAccrual;
        _moneyBonus = moneyBonus;
    }
    void Init() override;
    void RateGame();

    Vorn::Sink<>& Rated() { return _rated; }
    Game::UI::Widgets::Button* RateButton() { return _rateGameButton; }
    const char* TypeName() const override { return "RateGameWindow"; }

private:
    Game::UI::Widgets::Button* _rateGameButton = nullptr;
    Game::UI::Widgets::Text* _gemsDisplay = nullptr;
    Game::UI::Widgets::Text* _bonusMoneyDisplay = nullptr;
    Game::UI::Widgets::UrlOpener* _urlOpener = nullptr;
    int _gemsCount = 0;
    int _bonusMoneySecondsCount = 0;
    Vorn::Event<> _rated;
    Reward::RewardAccrual* _rewardAccrual = nullptr;
    Bonuses::TemporaryMoneyBonus* _moneyBonus = nullptr;
    Vorn::ScopedConnection _rateClicked;
};

} // namespace Game::Purchasing::UI::Windows
