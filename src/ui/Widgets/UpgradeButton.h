#pragma once
// Upgrade buttons: on while the level upgrade operation allows the next level (below the maximum,
// the currency holds the price); a click calls the operation, which pays and raises the level.
//
// Supports: UpgradeButton (a double currency and increment; the price text abbreviated with no
// digits) and IntUpgradeButton (int; the text may show "amount/price"); both follow the currency,
// the increment and the level while enabled, and chain their setters.
// Does not support: buying several levels at once.

#include "framework/Events/Event.h"
#include "ui/Widgets/State.h"

#include <cstdint>
#include <memory>

namespace Game::UI {
class ILocalizedText;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}
namespace Vorn::Common::Increments {
template <class T> class IIncrement;
}
namespace Vorn::Common::Upgrade {
class IUpgradable;
}

namespace Game::Operations {
template <class T> class LevelUpgrade;
}

namespace Vorn::UI::Buttons {

template <class T> class UpgradeButtonOf : public Vorn::Switches::ButtonState {
public:
    UpgradeButtonOf();
    ~UpgradeButtonOf() override;
    UpgradeButtonOf& SetCurrency(Vorn::Common::Currency::ICurrency<T>* currency);
    UpgradeButtonOf& SetUpgradable(Vorn::Common::Upgrade::IUpgradable* upgradable);
    UpgradeButtonOf& SetIncrement(Vorn::Common::Increments::IIncrement<T>* increment);
    void SetPriceDisplay(Game::UI::ILocalizedText* text) { _priceDisplay = text; }
    void SetRenderCurrentCurrency(bool on) { _isRenderCurrentCurrency = on; }
    T Price() const { return _price; }
    void SetPrice(T price) { _price = price; }
    void Upgrade();
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();

    Game::UI::ILocalizedText* _priceDisplay = nullptr;
    Vorn::Common::Currency::ICurrency<T>* _currency = nullptr;
    std::unique_ptr<Game::Operations::LevelUpgrade<T>> _operation;
    Vorn::Common::Upgrade::IUpgradable* _upgradable = nullptr;
    Vorn::Common::Increments::IIncrement<T>* _increment = nullptr;
    bool _isRenderCurrentCurrency = false;
    T _price{};
    Vorn::ScopedConnection _click, _currencyChanged, _incrementChanged, _levelChanged;
};

using UpgradeButton = UpgradeButtonOf<double>;
using IntUpgradeButton = UpgradeButtonOf<std::int32_t>;

extern template class UpgradeButtonOf<double>;
extern template class UpgradeButtonOf<std::int32_t>;

} // namespace Vorn::UI::Buttons
