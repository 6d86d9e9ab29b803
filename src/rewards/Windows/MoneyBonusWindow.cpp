/*
 * Offers a single money reward: Build makes the widgets, Open draws the amount, and the take
 * button's watched event pays that stored amount and closes the window. Each closing is also
 * reported to the bonus as a cancel, so a taken offer has to be reported before the window closes.
 * Both subscriptions last from OnEnable to OnDisable, and the one to the button needs Build to
 * have run first.
 */
#include "rewards/Windows/MoneyBonusWindow.h"

#include "engine/core/Runtime.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "rewards/AdsButtonsState.h"
#include "rewards/Bonuses/MoneyBonus.h"
#include "rewards/Reward/RewardAccrual.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Text.h"

namespace Game::Purchasing::UI::Windows {

using Game::UI::Loc;

void MoneyBonusWindow::Build(Engine::Runtime& runtime, const Game::UI::GameWindows::WindowFrame& frame,
                             Bonuses::MoneyBonus* moneyBonus, Reward::RewardAccrual* rewardAccrual) {
    using namespace Game::UI;
    // Both pointers are borrowed and may be null; without the bonus the reward is 0, without the
    // accrual nothing is paid out.
    _moneyBonus = moneyBonus;
    _rewardAccrual = rewardAccrual;
    frame.Title->GetGameObject().AddComponent<Game::UI::LocalizedTmp>(Loc("moneybonus.title"));
    auto& card = runtime.CreateObject("Card", &frame.Body->GetGameObject()).AddComponent<PanelBackground>();
    card.SetRect(0, 0, frame.BodyWidth, frame.BodyHeight);
    card.SetLook(Style::Palette::Card, 12);
    auto& text = runtime.CreateObject("Text", &card.GetGameObject()).AddComponent<Widgets::Text>();
    text.SetRect(20, 16, frame.BodyWidth - 40, 40);
    text.GetGameObject().AddComponent<Game::UI::LocalizedTmp>(Loc("moneybonus.text"));
    text.SetRgb(Style::Palette::TextSecondary);
    _moneyBonusDisplay = &runtime.CreateObject("Reward", &card.GetGameObject()).AddComponent<Widgets::Text>();
    _moneyBonusDisplay->SetRect(20, 64, frame.BodyWidth - 40, 60);
    _moneyBonusDisplay->SetStyle(Style::TextStyle::Big);
    _moneyBonusDisplay->SetAlign(Style::Align::Center);
    _moneyBonusDisplay->SetWidgetId("reward");

    auto& take = runtime.CreateObject("Take", &frame.Footer->GetGameObject()).AddComponent<Widgets::Button>();
    take.SetAnchor(1, 0);
    take.SetRect(0, 0, 250, 56);
    take.SetIcon(Style::Icon::Reward);
    take.SetLook(Widgets::ButtonLook::Reward); // the same amber as every free bonus button
    take.GetGameObject().AddComponent<Game::UI::LocalizedTmp>(Loc("moneybonus.take"));
    take.SetWidgetId("take");
    _take = &take;
    _adsWatching = &take.GetGameObject().AddComponent<Vorn::Ads::UI::AdsButtonsState>();
    _adsWatching->Setup(nullptr, nullptr, &take);
}

void MoneyBonusWindow::Open() {
    // The amount is stored here and not worked out again on payment, so the player gets the sum
    // that was on display even if the profit changes while the window is open.
    _reward = _moneyBonus != nullptr
                  ? _moneyBonus->GetReward(_rewardAccrual != nullptr ? _rewardAccrual->MoneyProfitCalculator()
                                                                     : nullptr)
                  : 0.0;
    if (_moneyBonusDisplay != nullptr) {
        _moneyBonusDisplay->SetText(Vorn::ScientificNotation::ToScnString(_reward, 0));
    }
    // Comes last, so the amount and its text are set before the base opens the window.
    Window::Open();
}

void MoneyBonusWindow::OnEnable() {
    Window::OnEnable();
    if (_adsWatching != nullptr) {
        _watched = _adsWatching->Watched().Subscribe([this](bool watched) { OnWatched(watched); });
    }
    _closing = Closing().Subscribe([this](Game::UI::Windows::Window& window) { OnClosing(window); });
}

// Undoes OnEnable in reverse: the own connections go first, the base last.
void MoneyBonusWindow::OnDisable() {
    _watched.Disconnect();
    _closing.Disconnect();
    Window::OnDisable();
}

// The flag is ignored: a watched event pays whatever its value.
void MoneyBonusWindow::OnWatched(bool) {
    if (_rewardAccrual != nullptr) {
        _rewardAccrual->Accrue(Game::Purchasing::Reward::RewardType::SoftCurrency, _reward);
    }
    // Has to come before Close: the closing handler calls OnCanceled, which would otherwise find
    // the offer still ready and count it as turned down.
    if (_moneyBonus != nullptr) {
        _moneyBonus->OnWatched();
    }
    Close();
}

void MoneyBonusWindow::OnClosing(Game::UI::Windows::Window&) {
    if (_moneyBonus != nullptr) {
        _moneyBonus->OnCanceled(); // after a taken offer it is not ready, so nothing happens
    }
}

} // namespace Game::Purchasing::UI::Windows
