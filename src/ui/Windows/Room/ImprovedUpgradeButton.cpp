/*
 * Keeps a button's price text, on/off state and refusal reason in step with one unit, and passes
 * its clicks to the upgrade operation. Money and level changes lead straight to Check; a price
 * change goes through ShowPrice, which ends in Check too. These subscriptions stand only while the
 * button is enabled. Init does not subscribe to the money itself: that waits for the next Set on
 * an enabled button or the next OnEnable.
 */
#include "ui/Windows/Room/ImprovedUpgradeButton.h"

#include "framework/Currencies/ICurrency.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Operations/ImprovementUpgrade.h"

namespace Game::UI::Windows::Room {

void ImprovedUpgradeButton::Init(Operations::ImprovementUpgrade* operation,
                                 Vorn::Common::Currency::ICurrency<double>* money) {
    _operation = operation;
    _currency = money;
    ListenToClicks();
}

void ImprovedUpgradeButton::ListenToClicks() {
    // Dropped even when there is no button, so a repeated Init leaves no earlier handler behind.
    _click.Disconnect();
    if (Button() != nullptr) {
        _click = Button()->Clicked().Subscribe([this] { Upgrade(); });
    }
}

void ImprovedUpgradeButton::Set(Improved::ImprovedState* unit) {
    _unit = unit;
    // A disabled button only stores the unit; OnEnable subscribes to it later.
    if (IsActiveAndEnabled()) {
        Follow();
    }
    ShowPrice();
}

double ImprovedUpgradeButton::Price() const {
    return _unit != nullptr ? _unit->Upgradable().UpgradePrice().Value() : 0;
}

void ImprovedUpgradeButton::OnEnable() {
    Enable();
    Follow();
}

// The click connection stays, because OnEnable does not make it again.
void ImprovedUpgradeButton::OnDisable() {
    Disable();
    _currencyChanged.Disconnect();
    _priceChanged.Disconnect();
    _levelChanged.Disconnect();
}

void ImprovedUpgradeButton::Follow() {
    _currencyChanged.Disconnect();
    _priceChanged.Disconnect();
    _levelChanged.Disconnect();
    if (_currency != nullptr) {
        _currencyChanged = _currency->ValueChanged().Subscribe([this](double) { Check(); });
    }
    if (_unit != nullptr) {
        _priceChanged =
            _unit->Upgradable().UpgradePrice().ValueChanged().Subscribe([this](double) { ShowPrice(); });
        _levelChanged = _unit->Level().ValueChanged().Subscribe([this](int) { Check(); });
    }
    ShowPrice();
}

void ImprovedUpgradeButton::ShowPrice() {
    if (Button() != nullptr) {
        Button()->SetText(Tr(Loc("room.upgrade")) + "  " + TextFormat::PriceText(Price()));
    }
    Check();
}

// Without a unit or an operation the button is off with an empty reason. A refusal that has no
// case here also leaves the reason empty.
void ImprovedUpgradeButton::Check() {
    std::string reason;
    bool on = false;
    if (_unit != nullptr && _operation != nullptr) {
        const Operations::OperationAnswer answer = _operation->Query(*_unit);
        on = answer.Allowed();
        switch (answer.Reason) {
        case Operations::Refusal::MaximumLevel:
            reason = Tr(Loc("room.max_level"));
            break;
        case Operations::Refusal::Energy:
            reason = Tr(Loc("room.reason_energy"));
            break;
        case Operations::Refusal::Water:
            reason = Tr(Loc("room.reason_water"));
            break;
        case Operations::Refusal::Price:
            reason = TrFormat(Loc("ui.needs"), {TextFormat::PriceText(answer.Price)});
            break;
        default:
            break;
        }
    }
    SetIsOn(on);
    if (Button() != nullptr) {
        Button()->SetInteractable(on);
        Button()->SetDisabledReason(reason);
    }
}

// Does not look at the button's state: the operation gets the call even if the last Check turned
// the button off.
void ImprovedUpgradeButton::Upgrade() {
    if (_unit != nullptr && _operation != nullptr) {
        _operation->Execute(*_unit);
    }
}

} // namespace Game::UI::Windows::Room
