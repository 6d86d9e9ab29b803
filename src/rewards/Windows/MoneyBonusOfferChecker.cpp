/*
 * Shows a HUD button while a money bonus is on offer and opens the bonus window from it. Build
 * makes the button hidden, Init reads the first state and starts the polling, and Update polls
 * until the bonus is ready. From then on the polling rests until the bonus's Watched event hides
 * the button and starts it again.
 */
#include "rewards/Windows/MoneyBonusOfferChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "rewards/Bonuses/MoneyBonus.h"
#include "rewards/Windows/MoneyBonusWindow.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/MovableSideUI.h"

namespace Game::Purchasing::UI::Windows {

using Game::UI::Loc;

void MoneyBonusOfferChecker::Build(Engine::Runtime& runtime, Engine::GameObject& hudRoot,
                                   MoneyBonusWindow* window, Bonuses::MoneyBonus* moneyBonus) {
    _moneyBonusWindow = window;
    _moneyBonus = moneyBonus;
    auto& button = runtime.CreateObject("moneybonus", &hudRoot).AddComponent<Game::UI::Widgets::Button>();
    // Bottom right, above the double-profit status; hidden one width past the right edge.
    button.SetAnchor(1, 1);
    // The double-profit button sits at -16, so this one is 68 units higher: that button's height
    // of 56 plus a gap of 12.
    button.SetRect(-20, -84, 220, 56);
    button.SetLook(Game::UI::Widgets::ButtonLook::Reward);
    button.SetIcon(Game::UI::Style::Icon::Money);
    button.GetGameObject().AddComponent<Game::UI::LocalizedTmp>(Loc("moneybonus.button"));
    button.SetWidgetId("moneybonus");
    _clicked = button.Clicked().Subscribe([this] { OpenBonus(); });
    _openBonusButton = &button;
    _movableSide = &button.GetGameObject().AddComponent<Vorn::UI::MovableSideUIAxisX>();
    _movableSide->Setup(&button, Vorn::UI::MoveTypeX::Left, 0.175f, false);
    // Stays hidden until Init has asked the bonus for its state.
    _movableSide->SetActive(false);
}

void MoneyBonusOfferChecker::Init() {
    if (_moneyBonus == nullptr) {
        return;
    }
    _watched = _moneyBonus->Watched().Subscribe([this] { OnWatched(); });
    _isReady = _moneyBonus->IsReady();
    if (_movableSide != nullptr) {
        _movableSide->SetActive(_isReady);
    }
    // _checking and _isReady are opposites from here on; before Init both are false, so Update
    // does nothing.
    _checking = !_isReady;
    _checkIn = CheckInterval;
}

void MoneyBonusOfferChecker::Update() {
    if (!_checking || _moneyBonus == nullptr) {
        return;
    }
    // Unscaled time keeps the polling at its pace when the game's time scale changes.
    _checkIn -= Engine::Time::UnscaledDeltaTime();
    if (_checkIn > 0.0) {
        return;
    }
    // The overshoot is dropped: with 0.02 s left, a frame of 0.05 s polls once and the next wait
    // is again a full second.
    _checkIn = CheckInterval;
    if (_moneyBonus->IsReady()) {
        _checking = false;
        _isReady = true;
        if (_movableSide != nullptr) {
            _movableSide->Show();
        }
    }
}

void MoneyBonusOfferChecker::OnWatched() {
    _isReady = false;
    if (_movableSide != nullptr) {
        _movableSide->Hide();
    }
    _checking = true;
    _checkIn = CheckInterval;
}

void MoneyBonusOfferChecker::OpenBonus() {
    // The bonus is asked afresh because _isReady only holds the last poll's answer. The window
    // must be closed, since Open would draw a new reward over the one on display.
    if (_moneyBonus != nullptr && _moneyBonus->IsReady() && _moneyBonusWindow != nullptr &&
        _moneyBonusWindow->State() == Game::UI::Windows::StateWindow::Close) {
        _moneyBonusWindow->Open();
    }
}

} // namespace Game::Purchasing::UI::Windows
