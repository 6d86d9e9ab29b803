/*
 * Keeps one HUD button in step with the double-profit bonus. Build makes the button, connects its
 * press to the window and draws it once; after that Update calls Refresh each frame. Refresh works
 * out the seconds and the text pattern, compares them with the last drawn pair and touches the
 * button only when one differs.
 */
#include "rewards/Windows/TemporaryMoneyBonusDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Formatting/TimeConvertor.h"
#include "rewards/Bonuses/TemporaryMoneyBonus.h"
#include "rewards/Windows/TemporaryMoneyBonusWindow.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"

#include <cmath>

namespace Game::Purchasing::UI::Windows {

using Game::UI::Loc;

void TemporaryMoneyBonusDisplay::Build(Engine::Runtime& runtime, Engine::GameObject& hudRoot,
                                       TemporaryMoneyBonusWindow* window,
                                       Bonuses::TemporaryMoneyBonus* bonus) {
    _window = window;
    _freeBonuses = bonus;
    auto& button = runtime.CreateObject("doubleprofit", &hudRoot).AddComponent<Game::UI::Widgets::Button>();
    // Bottom right, under the money bonus's side button.
    button.SetAnchor(1, 1);
    button.SetRect(-20, -16, 220, 56);
    button.SetIcon(Game::UI::Style::Icon::Timer);
    button.SetWidgetId("doubleprofit");
    _clicked = button.Clicked().Subscribe([this] {
        // A press while the window is in any state but Close is ignored.
        if (_window != nullptr && _window->State() == Game::UI::Windows::StateWindow::Close) {
            _window->Open();
        }
    });
    // Set before the first Refresh, which returns at once while _button is null.
    _button = &button;
    Refresh();
}

void TemporaryMoneyBonusDisplay::Refresh() {
    if (_button == nullptr || _freeBonuses == nullptr) {
        return;
    }
    const bool active = _freeBonuses->IsActive();
    // -1 stands for no running bonus, which a countdown can't produce as it never goes below 0. It
    // also differs from the initial -2 of _shownSeconds, so the first Refresh draws in either
    // case.
    int seconds = -1;
    if (active) {
        const double left =
            Engine::Clock::SecondsBetween(Engine::Clock::Now(), _freeBonuses->Timer().EndTime());
        // Rounded up so that 59.2 s shows as 60 and 0.3 s as 1. The lower bound of 0 covers an end
        // time already passed while the bonus still reports itself active.
        seconds = static_cast<int>(std::ceil(std::max(0.0, left)));
    }
    // The text of the language in use is compared too, so a language picked later redraws it.
    auto* localization = Game::UI::Localization::Instance();
    const char* key = active ? Loc("doubleprofit.running") : Loc("doubleprofit.offer");
    // Without a localization instance the key itself becomes the text.
    std::string format = localization != nullptr ? localization->GetValue(key) : std::string(key);
    // The active flag needs no comparison of its own, since the switch between -1 and a real count
    // already shows in seconds.
    if (seconds == _shownSeconds && format == _shownFormat) {
        return;
    }
    _shownSeconds = seconds;
    // Copied before the branch below moves format away.
    _shownFormat = format;
    if (active) {
        const Game::UI::FormatArg values[] = {Vorn::Time::TimeConvertor::GetStringTime(seconds)};
        _button->SetText(Game::UI::TextFormat::Format(format, values));
        _button->SetLook(Game::UI::Widgets::ButtonLook::Primary);
    } else {
        _button->SetText(std::move(format));
        _button->SetLook(Game::UI::Widgets::ButtonLook::Secondary);
    }
}

} // namespace Game::Purchasing::UI::Windows
