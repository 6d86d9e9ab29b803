/*
 * Keeps an upgrade button in step with three sources: a currency, an increment and an upgradable.
 * The setters for these sources and OnEnable all go through Follow, which drops the old
 * subscriptions, refreshes once and subscribes again. Each change then runs Refresh, which updates
 * the stored price, the text and the on state. A click reaches Upgrade, which hands that stored
 * price to the operation.
 */
#include "ui/Widgets/UpgradeButton.h"

#include "framework/Currencies/ICurrency.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "framework/Increments/IIncrement.h"
#include "framework/Increments/IUpgradable.h"
#include "ui/Localization/Localized.h"
#include "ui/Widgets/Button.h"
#include "world_state/Operations/LevelUpgrade.h"

namespace Vorn::UI::Buttons {

// Constructor and destructor are defined here because the header only forward-declares
// LevelUpgrade, and the unique_ptr needs the complete type to delete it.
template <class T> UpgradeButtonOf<T>::UpgradeButtonOf() = default;
template <class T> UpgradeButtonOf<T>::~UpgradeButtonOf() = default;

template <class T>
UpgradeButtonOf<T>& UpgradeButtonOf<T>::SetCurrency(Vorn::Common::Currency::ICurrency<T>* currency) {
    _currency = currency;
    // The operation is bound to one currency, so a new currency needs a new operation. A null
    // currency leaves none, which turns the button off and makes Upgrade do nothing.
    _operation =
        currency != nullptr ? std::make_unique<Game::Operations::LevelUpgrade<T>>(*currency) : nullptr;
    Follow();
    return *this;
}

template <class T>
UpgradeButtonOf<T>& UpgradeButtonOf<T>::SetUpgradable(Vorn::Common::Upgrade::IUpgradable* upgradable) {
    _upgradable = upgradable;
    Follow();
    return *this;
}

template <class T>
UpgradeButtonOf<T>& UpgradeButtonOf<T>::SetIncrement(Vorn::Common::Increments::IIncrement<T>* increment) {
    _increment = increment;
    Follow();
    return *this;
}

template <class T> void UpgradeButtonOf<T>::Awake() {
    if (Button() != nullptr) {
        _click = Button()->Clicked().Subscribe([this] { Upgrade(); });
    }
}

template <class T> void UpgradeButtonOf<T>::OnEnable() {
    Follow();
}

template <class T> void UpgradeButtonOf<T>::OnDisable() {
    _currencyChanged.Disconnect();
    _incrementChanged.Disconnect();
    _levelChanged.Disconnect();
}

template <class T> void UpgradeButtonOf<T>::Follow() {
    // Disconnecting first keeps a replaced source from still triggering Refresh, and leaves no
    // subscriptions when the button is inactive.
    OnDisable();
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Catches up with changes made while nothing was subscribed.
    Refresh();
    if (_currency != nullptr) {
        _currencyChanged = _currency->ValueChanged().Subscribe([this](T) { Refresh(); });
    }
    if (_increment != nullptr) {
        _incrementChanged = _increment->ValueChanged().Subscribe([this](T) { Refresh(); });
    }
    if (_upgradable != nullptr) {
        _levelChanged = _upgradable->ValueChanged().Subscribe([this](std::int32_t) { Refresh(); });
    }
}

template <class T> void UpgradeButtonOf<T>::Refresh() {
    if (_increment != nullptr) {
        // Without an increment the price stays as SetPrice left it.
        _price = _increment->GetSumValueForNextCount(1);
    }
    if (_priceDisplay != nullptr) {
        std::string text = Vorn::ScientificNotation::ToScnString(double(_price), 0);
        if constexpr (std::is_same_v<T, std::int32_t>) {
            text = Vorn::ScientificNotation::ToScnString(_price);
            if (_isRenderCurrentCurrency && _currency != nullptr) {
                text = Vorn::ScientificNotation::ToScnString(_currency->Value()) + "/" + text;
            }
        }
        _priceDisplay->SetText(text);
    }
    // The null checks come first, so Query runs only with both parts set; otherwise the button is
    // off.
    SetIsOn(_upgradable != nullptr && _operation != nullptr &&
            _operation->Query(*_upgradable, _price).Allowed());
}

template <class T> void UpgradeButtonOf<T>::Upgrade() {
    if (_upgradable != nullptr && _operation != nullptr) {
        _operation->Execute(*_upgradable, _price);
    }
}

// The member bodies are visible only in this file, so another T needs its own line here and a
// matching extern declaration in the header.
template class UpgradeButtonOf<double>;
template class UpgradeButtonOf<std::int32_t>;

} // namespace Vorn::UI::Buttons
