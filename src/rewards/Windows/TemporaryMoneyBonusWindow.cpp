/*
 * Shows how much double-profit time is left and lets the player add more. The button's watched
 * event, connected in OnEnable, activates the bonus, asks for a save and refreshes; Update
 * refreshes on every frame besides. Refresh reads the bonus anew and compares the result with what
 * was last shown, so the timer text is written only on a change. Build has to run before the
 * window is enabled, or the button stays unconnected.
 */
#include "rewards/Windows/TemporaryMoneyBonusWindow.h"

#include "engine/core/Runtime.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "framework/Formatting/TimeConvertor.h"
#include "rewards/AdsButtonsState.h"
#include "rewards/Bonuses/TemporaryMoneyBonus.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Text.h"

#include <cmath>

namespace Game::Purchasing::UI::Windows {

using Game::UI::Loc;

namespace {
// Without a localization the key itself is returned, so the widget shows something; the overload
// below then uses that key as its pattern.
std::string Tr(const char* key) {
    auto* localization = Game::UI::Localization::Instance();
    return localization != nullptr ? localization->GetValue(key) : std::string(key);
}
std::string Tr(const char* key, Game::UI::FormatArg value) {
    const Game::UI::FormatArg values[] = {std::move(value)};
    return Game::UI::TextFormat::Format(Tr(key), values);
}
} // namespace

void TemporaryMoneyBonusWindow::Build(Engine::Runtime& runtime,
                                      const Game::UI::GameWindows::WindowFrame& frame,
                                      Bonuses::TemporaryMoneyBonus* moneyBonus,
                                      std::function<void()> requestSave) {
    using namespace Game::UI;
    _moneyBonus = moneyBonus;
    _requestSave = std::move(requestSave);
    frame.Title->GetGameObject().AddComponent<Game::UI::LocalizedTmp>(Loc("doubleprofit.title"));
    auto& card = runtime.CreateObject("Card", &frame.Body->GetGameObject()).AddComponent<PanelBackground>();
    card.SetRect(0, 0, frame.BodyWidth, frame.BodyHeight);
    card.SetLook(Style::Palette::Card, 12);
    _bonusDisplay = &runtime.CreateObject("Bonus", &card.GetGameObject()).AddComponent<Widgets::Text>();
    _bonusDisplay->SetRect(20, 16, frame.BodyWidth - 40, 56);
    _bonusDisplay->SetWidgetId("bonus");
    // The minutes one press adds ("20"), in the language picked later too.
    _bonusDisplay->GetGameObject()
        .AddComponent<Game::UI::FormattedLocalizedTmp>(Loc("doubleprofit.text"))
        .SetValue(Vorn::ScientificNotation::ToScnString(Bonuses::TemporaryMoneyBonus::BonusTime / 60.0, 0));
    _timerDisplay = &runtime.CreateObject("Timer", &card.GetGameObject()).AddComponent<Widgets::Text>();
    _timerDisplay->SetRect(20, 80, frame.BodyWidth - 40, 48);
    _timerDisplay->SetStyle(Style::TextStyle::Big);
    _timerDisplay->SetAlign(Style::Align::Center);
    _timerDisplay->SetWidgetId("timer");

    auto& activate =
        runtime.CreateObject("Activate", &frame.Footer->GetGameObject()).AddComponent<Widgets::Button>();
    activate.SetAnchor(1, 0);
    activate.SetRect(0, 0, 250, 56);
    activate.SetIcon(Style::Icon::Reward);
    activate.SetLook(Widgets::ButtonLook::Reward); // the same amber as every free bonus button
    activate.GetGameObject().AddComponent<Game::UI::LocalizedTmp>(Loc("doubleprofit.activate"));
    activate.SetWidgetId("activate");
    _activate = &activate;
    _adsWatching = &activate.GetGameObject().AddComponent<Vorn::Ads::UI::AdsButtonsState>();
    _adsWatching->Setup(nullptr, nullptr, &activate);
}

void TemporaryMoneyBonusWindow::OnEnable() {
    Window::OnEnable();
    if (_adsWatching != nullptr) {
        // The order matters: activating first lets a save made at once include the added time, and
        // refreshing last shows the new time without waiting for the next Update.
        _watched = _adsWatching->Watched().Subscribe([this](bool) {
            if (_moneyBonus != nullptr) {
                _moneyBonus->Activate();
            }
            if (_requestSave) {
                _requestSave();
            }
            Refresh();
        });
    }
    // Refresh never computes a negative count, so -1 forces the timer, and the reason of a full
    // button, to be written again on each opening.
    _shownSeconds = -1;
    Refresh();
}

void TemporaryMoneyBonusWindow::OnDisable() {
    _watched.Disconnect();
    Window::OnDisable();
}

void TemporaryMoneyBonusWindow::Update() {
    Refresh();
}

void TemporaryMoneyBonusWindow::Refresh() {
    // Before Build, or without a bonus, there is nothing to show.
    if (_timerDisplay == nullptr || _moneyBonus == nullptr) {
        return;
    }
    const bool active = _moneyBonus->IsActive();
    // Held at 0 in case the end time has passed while the bonus still reports itself active.
    const double left = active ? std::max(0.0, Engine::Clock::SecondsBetween(Engine::Clock::Now(),
                                                                             _moneyBonus->Timer().EndTime()))
                               : 0.0;
    // Rounded up, so 1199.2 s shows as 1200 and the last fraction of a second as 1.
    const int seconds = static_cast<int>(std::ceil(left));
    if (_activate != nullptr) {
        // Full: a press would add less than its time (the cap on the stacked ×2).
        const bool can = _moneyBonus->CanActivate();
        // Set before the early return below, so the button follows CanActivate even on frames
        // where the timer text stays the same.
        _activate->SetInteractable(can);
        // Compares with the second shown on the previous pass, so this has to stay ahead of the
        // update of _shownSeconds further down; after it the two would always be equal. The cap is
        // given in hours.
        if (!can && seconds != _shownSeconds) {
            _activate->SetDisabledReason(Tr(
                Loc("doubleprofit.full"), Vorn::ScientificNotation::ToScnString(
                                              Bonuses::TemporaryMoneyBonus::MaxStackedSeconds / 3600.0, 0)));
        }
    }
    // "Not active" is compared as shown, so a language picked while it shows reaches it.
    std::string inactive = active ? std::string() : Tr(Loc("doubleprofit.inactive"));
    // The active flag is compared too, because a stopped bonus and a running one with no time left
    // both give 0 seconds.
    if (seconds == _shownSeconds && active == _shownActive && inactive == _shownInactive) {
        return;
    }
    _shownSeconds = seconds;
    _shownActive = active;
    // Copied and not moved, as the text is still needed for the display on the next line.
    _shownInactive = inactive;
    _timerDisplay->SetText(active ? Vorn::Time::TimeConvertor::GetStringTime(seconds) : std::move(inactive));
    _timerDisplay->SetRgb(active ? Game::UI::Style::Palette::Primary
                                 : Game::UI::Style::Palette::TextSecondary);
}

} // namespace Game::Purchasing::UI::Windows
