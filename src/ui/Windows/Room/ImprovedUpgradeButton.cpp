/*
 * Keeps an upgrade button's price, on/off state and disabled reason in step with the money, the
 * conditions and the selected unit. Init supplies the money and the conditions, Set the unit, and
 * Follow subscribes to the changes of all three while the button is enabled. Price changes go
 * through ShowPrice, which ends in Check; the other events go straight to Check. A click reaches
 * Upgrade, which tests everything again before it spends.
 */
#include "ui/Windows/Room/ImprovedUpgradeButton.h"

#include "framework/Conditions/ICondition.h"
#include "framework/Currencies/ICurrency.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Improved/ImprovedState.h"

namespace Game::UI::Windows::Room {

void ImprovedUpgradeButton::Init(Vorn::Common::Currency::ICurrency<double>* currency,
                                 std::vector<Requirement> conditions) {
    _currency = currency;
    _conditions = std::move(conditions);
    ListenToClicks();
}

void ImprovedUpgradeButton::ListenToClicks() {
    _click.Disconnect();
    if (Button() != nullptr) {
        _click = Button()->Clicked().Subscribe([this] { Upgrade(); });
    }
}

void ImprovedUpgradeButton::Set(Improved::LevelUpgradable* upgrade) {
    _upgrade = upgrade;
    // A disabled button takes no subscriptions here; OnEnable makes them later from the stored
    // unit.
    if (IsActiveAndEnabled()) {
        Follow();
    }
    ShowPrice();
}

double ImprovedUpgradeButton::Price() const {
    return _upgrade != nullptr ? _upgrade->UpgradePrice().Value() : 0;
}

void ImprovedUpgradeButton::OnEnable() {
    Enable();
    Follow();
}

void ImprovedUpgradeButton::OnDisable() {
    Disable();
    _currencyChanged.Disconnect();
    _priceChanged.Disconnect();
    _levelChanged.Disconnect();
    _conditionChanged.clear();
}

// Drops the old subscriptions before making new ones, so repeated calls never leave two handlers
// on one source or one still listening to the previous unit.
void ImprovedUpgradeButton::Follow() {
    _currencyChanged.Disconnect();
    _priceChanged.Disconnect();
    _levelChanged.Disconnect();
    _conditionChanged.clear();
    if (_currency != nullptr) {
        _currencyChanged = _currency->ValueChanged().Subscribe([this](double) { Check(); });
    }
    for (const Requirement& requirement : _conditions) {
        if (requirement.Condition != nullptr) {
            _conditionChanged.emplace_back(
                requirement.Condition->CorrectChanged().Subscribe([this](bool) { Check(); }));
        }
    }
    if (_upgrade != nullptr) {
        _priceChanged = _upgrade->UpgradePrice().ValueChanged().Subscribe([this](double) { ShowPrice(); });
        _levelChanged = _upgrade->Level().ValueChanged().Subscribe([this](int) { Check(); });
    }
    ShowPrice();
}

void ImprovedUpgradeButton::ShowPrice() {
    if (Button() != nullptr) {
        Button()->SetText(Tr(Loc("room.upgrade")) + "  " + Vorn::ScientificNotation::ToScnString(Price(), 2));
    }
    Check();
}

void ImprovedUpgradeButton::Check() {
    std::string reason;
    bool on = _upgrade != nullptr && _currency != nullptr;
    if (_upgrade != nullptr && _upgrade->Level().IsMax()) {
        on = false;
        reason = Tr(Loc("room.max_level"));
    }
    // The on flag guards each test, so the first obstacle found keeps its reason: maximum level,
    // then the conditions in list order, then the price. With no unit or no currency the button is
    // off with an empty reason.
    for (const Requirement& requirement : _conditions) {
        if (on && requirement.Condition != nullptr && !requirement.Condition->IsCorrect()) {
            on = false;
            reason = Tr(requirement.ReasonKey);
        }
    }
    if (on && !_currency->CheckSpend(Price())) {
        on = false;
        reason = TrFormat(Loc("ui.needs"), {Vorn::ScientificNotation::ToScnString(Price(), 2)});
    }
    SetIsOn(on);
    if (Button() != nullptr) {
        Button()->SetInteractable(on);
        Button()->SetDisabledReason(reason);
    }
}

void ImprovedUpgradeButton::Upgrade() {
    // At the maximum, or while the building lacks the energy or water, nothing is spent.
    if (_upgrade == nullptr || _currency == nullptr || _upgrade->Level().IsMax()) {
        return;
    }
    for (const Requirement& requirement : _conditions) {
        if (requirement.Condition != nullptr && !requirement.Condition->IsCorrect()) {
            return;
        }
    }
    // The payment comes last, after every refusal, and the level rises only if it succeeds.
    if (_currency->TrySpend(Price())) {
        _upgrade->Upgrade();
    }
}

} // namespace Game::UI::Windows::Room
