#pragma once
// The room window's upgrade button: on while the unit is below its maximum level, the extra
// conditions hold (the energy and water the next level needs) and the money covers the price; a
// click spends the price and raises the level by one.
//
// Supports: Init (money and conditions), Set (the unit to upgrade), Upgrade (refuses at the maximum
// and while a condition fails, so nothing is ever spent for no level), the price text abbreviated with
// two digits, the reason shown while off (maximum, energy, water, the price).
// Does not support: buying several levels at once.

#include "framework/Events/Event.h"
#include "ui/Widgets/State.h"

#include <string>
#include <vector>

namespace Game::Improved {
class LevelUpgradable;
}
namespace Vorn::Common {
class ICondition;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}

namespace Game::UI::Windows::Room {

class ImprovedUpgradeButton : public Vorn::Switches::ButtonState {
public:
    // A condition with the reason shown while it fails.
    struct Requirement {
        Vorn::Common::ICondition* Condition = nullptr;
        std::string ReasonKey;
    };

    void Init(Vorn::Common::Currency::ICurrency<double>* currency, std::vector<Requirement> conditions);
    void Set(Improved::LevelUpgradable* upgrade);
    Improved::LevelUpgradable* Upgradable() const { return _upgrade; }
    void Upgrade();
    double Price() const;
    // Re-checks the state (the scene calls it when the energy or water of the building change).
    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Enable() {}
    virtual void Disable() {}
    // The plain button upgrades on a click; the hold variant listens its own way.
    virtual void ListenToClicks();
    Vorn::ScopedConnection _click;

private:
    void Follow();
    void ShowPrice();

    Vorn::Common::Currency::ICurrency<double>* _currency = nullptr;
    std::vector<Requirement> _conditions;
    Improved::LevelUpgradable* _upgrade = nullptr;
    Vorn::ScopedConnection _currencyChanged, _priceChanged, _levelChanged;
    std::vector<Vorn::ScopedConnection> _conditionChanged;
};

} // namespace Game::UI::Windows::Room
