/*
 * Shows a request to rate the game with its gift, and hands the gift over when the rate button is
 * pressed. Build stores the amounts and makes the widgets, Setup supplies the accrual and the
 * bonus that receive the gift, and Init fills in the amounts and connects the button. Init must
 * therefore follow Build, or it finds no widgets and does nothing. RateGame needs Setup before it
 * can pay, since it skips whichever receiver is null.
 */
#include "rewards/Windows/RateGameWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "rewards/Bonuses/TemporaryMoneyBonus.h"
#include "rewards/Reward/RewardAccrual.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Image.h"
#include "ui/Widgets/Text.h"
#include "ui/Widgets/UrlOpener.h"
#include "ui/Widgets/ValueDisplays.h"

namespace Game::Purchasing::UI::Windows {

using Game::UI::Loc;

void RateGameWindow::Build(Engine::Runtime& runtime, const Game::UI::GameWindows::WindowFrame& frame,
                           int gemsCount, int bonusMoneySecondsCount, std::string url) {
    using namespace Game::UI;
    _gemsCount = gemsCount;
    _bonusMoneySecondsCount = bonusMoneySecondsCount;
    frame.Title->GetGameObject().AddComponent<LocalizedTmp>(Loc("rate.title"));
    auto& card = runtime.CreateObject("Card", &frame.Body->GetGameObject()).AddComponent<PanelBackground>();
    card.SetRect(0, 0, frame.BodyWidth, frame.BodyHeight);
    card.SetLook(Style::Palette::Card, 12);
    Engine::GameObject& parent = card.GetGameObject();
    const float inner = frame.BodyWidth - 40;
    auto& text = runtime.CreateObject("Text", &parent).AddComponent<Widgets::Text>();
    text.SetRect(20, 14, inner, 52);
    text.SetRgb(Style::Palette::TextSecondary);
    text.GetGameObject().AddComponent<LocalizedTmp>(Loc("rate.text"));

    // The thank-you gift: gems and minutes of double profit, side by side.
    const float half = (inner - 16) / 2;
    // Makes one pill and returns its value text, which Build keeps so that Init can fill it. The
    // lambda captures locals by reference, so it must not outlive this call.
    auto gift = [&](const char* name, const char* id, float x, Style::Icon icon,
                    const char* key) -> Widgets::Text& {
        auto& pill = runtime.CreateObject(name, &parent).AddComponent<PanelBackground>();
        pill.SetRect(20 + x, 78, half, 64);
        pill.SetLook(Style::Palette::Panel, 12);
        auto& view = runtime.CreateObject("Icon", &pill.GetGameObject()).AddComponent<Widgets::Image>();
        view.SetRect(14, 12, 40, 40);
        view.SetIcon(icon);
        auto& value = runtime.CreateObject("Value", &pill.GetGameObject()).AddComponent<Widgets::Text>();
        // The text starts at 64, past the icon, and the width of half - 76 leaves 12 free at the
        // pill's right end.
        value.SetRect(64, 0, half - 76, 64);
        value.SetStyle(Style::TextStyle::HudNumber);
        value.SetWidgetId(id);
        // Holds only the localized pattern for now; Init supplies the number through SetValue.
        value.GetGameObject().AddComponent<FormattedLocalizedTmp>(key);
        return value;
    };
    _gemsDisplay = &gift("Gems", "gems", 0, Style::Icon::Gem, Loc("rate.gems"));
    _bonusMoneyDisplay = &gift("Bonus", "bonus", half + 16, Style::Icon::Timer, Loc("rate.bonus"));

    Engine::GameObject& footer = frame.Footer->GetGameObject();
    _rateGameButton = &runtime.CreateObject("Rate", &footer).AddComponent<Widgets::Button>();
    _rateGameButton->SetAnchor(1, 0);
    _rateGameButton->SetRect(0, 0, 240, 56);
    _rateGameButton->SetLook(Widgets::ButtonLook::Reward);
    _rateGameButton->SetIcon(Style::Icon::Prestige);
    _rateGameButton->SetWidgetId("rate");
    _rateGameButton->GetGameObject().AddComponent<LocalizedTmp>(Loc("rate.rate"));
    auto& later = runtime.CreateObject("Later", &footer).AddComponent<Widgets::Button>();
    later.SetAnchor(1, 0);
    // Offset by the rate button's width of 240 plus a gap of 16, so a change to that width has to
    // be carried over here.
    later.SetRect(-256, 0, 180, 56);
    later.SetLook(Widgets::ButtonLook::Secondary);
    later.SetWidgetId("later");
    later.GetGameObject().AddComponent<LocalizedTmp>(Loc("rate.later"));
    // No click handler of its own: as a close button it leaves without passing through RateGame,
    // so no gift is given.
    AddCloseButton(&later);
    _urlOpener = &GetGameObject().AddComponent<Widgets::UrlOpener>();
    _urlOpener->Setup(nullptr, std::move(url));
}

void RateGameWindow::Init() {
    // The formatting component is looked up on the text's own object, where Build's lambda added
    // it.
    if (auto* gems = _gemsDisplay != nullptr
                         ? _gemsDisplay->GetGameObject().GetComponent<Game::UI::FormattedLocalizedTmp>()
                         : nullptr) {
        gems->SetValue(Vorn::UI::IntValueDisplay::Format(_gemsCount));
    }
    if (auto* bonus =
            _bonusMoneyDisplay != nullptr
                ? _bonusMoneyDisplay->GetGameObject().GetComponent<Game::UI::FormattedLocalizedTmp>()
                : nullptr) {
        bonus->SetValue(Vorn::ScientificNotation::ToScnString(_bonusMoneySecondsCount / 60.0, 0));
    }
    if (_rateGameButton != nullptr) {
        _rateClicked = _rateGameButton->Clicked().Subscribe([this] { RateGame(); });
    }
}

// Rated fires first, so its subscribers run before the link opens and before the gift is added.
// Each later step has its own null check, so a missing link opener doesn't hold back the gems or
// the bonus.
void RateGameWindow::RateGame() {
    _rated.Invoke();
    if (_urlOpener != nullptr) {
        _urlOpener->Open();
    }
    if (_rewardAccrual != nullptr) {
        // Takes the int overload, which leads into the same checks as other rewards: a negative
        // count is refused, and one beyond the room left is clamped.
        _rewardAccrual->Accrue(Reward::RewardType::HardCurrency, _gemsCount);
    }
    // Zero or negative seconds mean no bonus in the gift, so the bonus is left untouched.
    if (_moneyBonus != nullptr && _bonusMoneySecondsCount > 0) {
        _moneyBonus->Activate(_bonusMoneySecondsCount);
    }
    Close();
}

} // namespace Game::Purchasing::UI::Windows
