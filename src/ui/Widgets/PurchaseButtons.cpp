// Index (grep "\[SECTION\]"):
//   ReduceTimeButton
//   DoubleBuyButton
//   IntBuyButton

#include "ui/Widgets/PurchaseButtons.h"

#include "framework/Conditions/ICondition.h"
#include "framework/Currencies/ICurrency.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "framework/Timers/ITimer.h"
#include "framework/Values/IntValue.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "world_state/Operations/BuildHurry.h"
#include "world_state/Operations/IOperation.h"

#include <algorithm>

namespace Vorn::Purchased {

// The click stays wired while this component is disabled, since only a further call here drops it.
// Passing null detaches the old button, whose clicks would otherwise still reach Purchase.
void PurchaseButton::SetButton(Game::UI::Widgets::Button* button) {
    _click.Disconnect();
    _button = button;
    if (button != nullptr) {
        _click = button->Clicked().Subscribe([this] { Purchase(); });
    }
}

// [SECTION] ReduceTimeButton
void ReduceTimeButton::SetTimer(Vorn::Time::Timer::ITimer* timer) {
    // The old timer's subscriptions must go before the pointer changes, or its ticks would go on
    // triggering price queries against the new timer. While disabled, the timer is just stored and
    // OnEnable subscribes later.
    OnDisable();
    _timer = timer;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ReduceTimeButton::OnEnable() {
    // Clears figures left from an earlier timer or enabled period, so a null or idle timer shows
    // 0.
    NoTimer();
    if (_timer == nullptr) {
        return;
    }
    _started = _timer->Started().Subscribe([this] { NoTimer(); });
    _tick = _timer->Tick().Subscribe([this](double remaining) { OnTick(remaining); });
    _stopped = _timer->Stopped().Subscribe([this] { NoTimer(); });
    // A timer already running gets its price now instead of showing 0 until the next tick.
    if (_timer->IsActive()) {
        OnTick(_timer->LeftTime());
    }
}

void ReduceTimeButton::OnDisable() {
    _started.Disconnect();
    _tick.Disconnect();
    _stopped.Disconnect();
}

void ReduceTimeButton::NoTimer() {
    _reduce = 0;
    _priceValue = 0;
    _missing = 0;
    ShowPrice();
}

// The price is asked again on each tick, so it follows the remaining time and the gems held.
// Without an operation it stays 0.
void ReduceTimeButton::OnTick(double remaining) {
    _reduce = remaining;
    _priceValue = 0;
    _missing = 0;
    if (_operation != nullptr && _timer != nullptr) {
        const Game::Operations::OperationAnswer answer = _operation->QueryFinishWithGems(*_timer);
        _priceValue = answer.Price;
        if (answer.Reason == Game::Operations::Refusal::NoGems) {
            // With a price of 12 and 5 gems, 7 are missing. The floor of 1 keeps a NoGems refusal
            // visible even if the difference comes out as 0, because ShowPrice turns the button
            // off only for a count above 0.
            _missing = std::max(1, static_cast<int>(answer.Price) - _operation->Gems());
        }
    }
    ShowPrice();
}

// Too few gems show as a money shortage does: the button off, the price in the shortage colour,
// and what it says when tapped is how many gems are missing.
void ReduceTimeButton::ShowPrice() {
    if (_price != nullptr) {
        // The cast drops any fraction: 12.9 shows as 12.
        _price->SetText(std::to_string(static_cast<long long>(_priceValue)));
    }
    Game::UI::Widgets::Button* button = GetButton();
    if (button == nullptr) {
        return;
    }
    const bool shortOfGems = _missing > 0;
    // Other refusals leave the count at 0 and the button interactable; Purchase then relies on the
    // operation's answer.
    button->SetInteractable(!shortOfGems);
    button->SetTextColor(Engine::Color::Hex(shortOfGems ? Game::UI::Style::Palette::Warning
                                                        : Game::UI::Style::Palette::TextOnDark));
    std::string reason;
    if (shortOfGems) {
        // Without a localization instance the key itself serves as the format, so the reason is
        // still not empty.
        auto* localization = Game::UI::Localization::Instance();
        const std::string format = localization != nullptr ? localization->GetValue("ui.gems_missing")
                                                           : std::string("ui.gems_missing");
        const Game::UI::FormatArg values[] = {std::int64_t{_missing}};
        reason = Game::UI::TextFormat::Format(format, values);
    }
    // Also runs when nothing is missing, with an empty text that clears the earlier reason.
    button->SetDisabledReason(std::move(reason));
}

void ReduceTimeButton::Purchase() {
    // The operation is asked to finish at click time, so a price shown at the last tick does not
    // decide the outcome.
    if (_timer != nullptr && _operation != nullptr && _operation->FinishWithGems(*_timer).Allowed()) {
        FirePurchased();
    }
}

// [SECTION] DoubleBuyButton
void DoubleBuyButton::SetButton(Game::UI::Widgets::Button* button) {
    _click.Disconnect();
    if (button != nullptr) {
        _click = button->Clicked().Subscribe([this] { BuyProduct(); });
    }
}

void DoubleBuyButton::SetCurrency(Vorn::Common::Currency::ICurrency<double>* currency) {
    _currencyChanged.Disconnect();
    _currency = currency;
    // OnEnable both checks and subscribes; while disabled the new currency waits for the next
    // enable.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void DoubleBuyButton::SetOperation(Game::Operations::IOperation* operation) {
    _operation = operation;
    Check();
}

// This number is for display and Price(); Query receives no price, so availability depends on the
// operation's own answer.
void DoubleBuyButton::SetPrice(double price) {
    _price = price;
    if (_priceTmp != nullptr) {
        _priceTmp->SetText(Game::UI::TextFormat::PriceText(price));
    }
    Check();
}

void DoubleBuyButton::OnEnable() {
    // Currency changes were not followed while disabled, so the state is brought up to date first.
    Check();
    if (_currency != nullptr) {
        _currencyChanged = _currency->ValueChanged().Subscribe([this](double) { Check(); });
    }
}

bool DoubleBuyButton::Available() const {
    return _operation != nullptr && _operation->Query().Allowed();
}

void DoubleBuyButton::Check() {
    // Available is virtual, so the same check takes in the conditions of ConditionDoubleBuyButton.
    SetIsOn(Available());
}

void DoubleBuyButton::BuyProduct() {
    if (_operation != nullptr && _operation->Execute().Allowed()) {
        _purchased.Invoke();
    }
}

void ConditionDoubleBuyButton::AddCondition(Vorn::Common::ICondition* condition) {
    // Null is kept out of the list because Available dereferences each entry unchecked.
    if (condition == nullptr) {
        return;
    }
    _conditions.push_back(condition);
    _connections.emplace_back(condition->CorrectChanged().Subscribe([this](bool) {
        // These subscriptions outlast disabling, unlike the currency's, so changes are ignored
        // until OnEnable checks again.
        if (IsActiveAndEnabled()) {
            Check();
        }
    }));
    Check();
}

bool ConditionDoubleBuyButton::Available() const {
    return DoubleBuyButton::Available() &&
           std::all_of(_conditions.begin(), _conditions.end(), [](const auto* c) { return c->IsCorrect(); });
}

// [SECTION] IntBuyButton
IntBuyButton::IntBuyButton() = default;
// Defined here because the header only forward-declares IntValue, and unique_ptr needs the
// complete type to delete it.
IntBuyButton::~IntBuyButton() = default;

void IntBuyButton::SetButton(Game::UI::Widgets::Button* button) {
    _click.Disconnect();
    if (button != nullptr) {
        _click = button->Clicked().Subscribe([this] { BuyProduct(); });
    }
}

void IntBuyButton::SetCurrency(Vorn::Common::Currency::ICurrency<std::int32_t>* currency) {
    // Drops both subscriptions, and OnEnable restores both, so the price stays followed when only
    // the currency changes.
    OnDisable();
    _currency = currency;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void IntBuyButton::SetPrice(Vorn::Common::Values::IValue<std::int32_t>* price) {
    OnDisable();
    _price = price;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void IntBuyButton::SetPrice(std::int32_t price) {
    _ownPrice = std::make_unique<Vorn::Common::Values::IntValue>(price);
    SetPrice(_ownPrice.get());
    // The pointer overload renders only while enabled; this call shows the new number on a
    // disabled button too.
    Render();
}

std::int32_t IntBuyButton::Price() const {
    return _price != nullptr ? _price->Value() : 0;
}

void IntBuyButton::OnEnable() {
    Render();
    if (_currency != nullptr) {
        _currencyChanged = _currency->ValueChanged().Subscribe([this](std::int32_t) { Render(); });
    }
    if (_price != nullptr) {
        _priceChanged = _price->ValueChanged().Subscribe([this](std::int32_t) { Render(); });
    }
}

void IntBuyButton::OnDisable() {
    _currencyChanged.Disconnect();
    _priceChanged.Disconnect();
}

void IntBuyButton::Render() {
    const std::int32_t price = Price();
    // Always active skips the query, so the button can be on while the operation would refuse.
    SetState(_isAlwaysActive || (_operation != nullptr && _operation->Query().Allowed()));
    if (_priceTmp != nullptr) {
        std::string text = std::to_string(price);
        // A price of 30 then reads as 30 followed by the currency held in brackets.
        if (_isRenderTotalCurrency && _currency != nullptr) {
            text += " (" + Vorn::ScientificNotation::ToScnString(_currency->Value()) + ")";
        }
        _priceTmp->SetText(text);
    }
}

void IntBuyButton::BuyProduct() {
    // A click on an always-active button may be refused here, and then Purchased does not fire.
    if (_operation != nullptr && _operation->Execute().Allowed()) {
        _purchased.Invoke();
    }
}

} // namespace Vorn::Purchased
