#pragma once
// The room window's upgrade button: shows what the upgrade operation answers for the picked unit
// (on, or the reason it is off) and calls it on a click. The operation decides and pays.
//
// Supports: Init (the operation and the money whose changes it follows), Set (the unit to upgrade),
// Upgrade (the operation's execute form), the price text abbreviated with two digits, the reason
// shown while off (maximum, energy, water, the price).
// Does not support: buying several levels at once.

#include "framework/Events/Event.h"
#include "ui/Widgets/State.h"

namespace Game::Improved {
class ImprovedState;
}
namespace Game::Operations {
class ImprovementUpgrade;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}

namespace Game::UI::Windows::Room {

class ImprovedUpgradeButton : public Vorn::Switches::ButtonState {
public:
    void Init(Operations::ImprovementUpgrade* operation, Vorn::Common::Currency::ICurrency<double>* money);
    void Set(Improved::ImprovedState* unit);
    Improved::ImprovedState* Unit() const { return _unit; }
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

    Operations::ImprovementUpgrade* _operation = nullptr;
    Vorn::Common::Currency::ICurrency<double>* _currency = nullptr;
    Improved::ImprovedState* _unit = nullptr;
    Vorn::ScopedConnection _currencyChanged, _priceChanged, _levelChanged;
};

} // namespace Game::UI::Windows::Room
