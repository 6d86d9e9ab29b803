#pragma once
// Buy buttons: each shows what its operation answers and calls it on a click; the operation decides
// and pays, and Purchased fires when it was done.
//
// Supports: PurchaseButton (the click calls the purchase of the kind), FreePurchaseButton (just
// Purchased), ReduceTimeButton (finish a running timer with gems through BuildHurry: the price it answers, 0
// and nothing to buy while no timer runs; too few gems turn it off, the price in the shortage colour, saying
// how many are missing), DoubleBuyButton (a money price shown with two digits; on while its
// operation allows), ConditionDoubleBuyButton (and every condition holds; the conditions' changes check
// again), IntBuyButton (a gem price; always on, or while the operation allows). Does not support: partial
// payments.

#include "framework/Events/Event.h"
#include "ui/Widgets/State.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game::UI {
class ILocalizedText;
}
namespace Game::Operations {
class BuildHurry;
class IOperation;
} // namespace Game::Operations
namespace Vorn::Common {
class ICondition;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}
namespace Vorn::Common::Values {
template <class T> class IValue;
class IntValue;
} // namespace Vorn::Common::Values
namespace Vorn::Time::Timer {
class ITimer;
}

namespace Vorn::Purchased {

class IPurchase {
public:
    virtual ~IPurchase() = default;
    virtual Vorn::Sink<>& Purchased() = 0;
};

class PurchaseButton : public Engine::Behaviour, public IPurchase {
public:
    void SetButton(Game::UI::Widgets::Button* button);
    Vorn::Sink<>& Purchased() override { return _purchased; }

protected:
    virtual void Purchase() = 0;
    void FirePurchased() { _purchased.Invoke(); }
    Game::UI::Widgets::Button* GetButton() const { return _button; }

private:
    Vorn::Event<> _purchased;
    Vorn::ScopedConnection _click;
    Game::UI::Widgets::Button* _button = nullptr;
};

class FreePurchaseButton final : public PurchaseButton {
public:
    void Purchase() override { FirePurchased(); }
};

class ReduceTimeButton final : public PurchaseButton {
public:
    void Init(Game::Operations::BuildHurry* operation) { _operation = operation; }
    void SetTimer(Vorn::Time::Timer::ITimer* timer);
    void SetPriceText(Game::UI::ILocalizedText* text) { _price = text; }
    double Reduce() const { return _reduce; }
    double Price() const { return _priceValue; }
    // Gems still missing for the price (0: enough, or nothing to buy).
    int Missing() const { return _missing; }
    void Purchase() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTick(double remaining);
    void NoTimer();
    void ShowPrice();

    Game::UI::ILocalizedText* _price = nullptr;
    double _reduce = 0;     // seconds
    double _priceValue = 0; // gems
    int _missing = 0;       // gems
    Vorn::Time::Timer::ITimer* _timer = nullptr;
    Game::Operations::BuildHurry* _operation = nullptr;
    Vorn::ScopedConnection _started, _tick, _stopped;
};

class DoubleBuyButton : public Vorn::Switches::State, public IPurchase {
public:
    void SetButton(Game::UI::Widgets::Button* button);
    void SetPriceText(Game::UI::ILocalizedText* text) { _priceTmp = text; }
    Vorn::Sink<>& Purchased() override { return _purchased; }
    // The currency whose changes check the operation again.
    void SetCurrency(Vorn::Common::Currency::ICurrency<double>* currency);
    void SetOperation(Game::Operations::IOperation* operation);
    void SetPrice(double price);
    double Price() const { return _price; }
    void BuyProduct();

protected:
    void OnEnable() override;
    void OnDisable() override { _currencyChanged.Disconnect(); }
    virtual bool Available() const;
    void Check();

private:
    Game::UI::ILocalizedText* _priceTmp = nullptr;
    Vorn::Event<> _purchased;
    Vorn::Common::Currency::ICurrency<double>* _currency = nullptr;
    Game::Operations::IOperation* _operation = nullptr;
    double _price = 0;
    Vorn::ScopedConnection _click, _currencyChanged;
};

class ConditionDoubleBuyButton final : public DoubleBuyButton {
public:
    void AddCondition(Vorn::Common::ICondition* condition);

protected:
    bool Available() const override;

private:
    std::vector<Vorn::Common::ICondition*> _conditions;
    std::vector<Vorn::ScopedConnection> _connections;
};

class IntBuyButton final : public Vorn::Switches::Switch, public IPurchase {
public:
    IntBuyButton();
    ~IntBuyButton() override;
    void SetButton(Game::UI::Widgets::Button* button);
    void SetPriceText(Game::UI::ILocalizedText* text) { _priceTmp = text; }
    void SetAlwaysActive(bool on) { _isAlwaysActive = on; }
    void SetRenderTotalCurrency(bool on) { _isRenderTotalCurrency = on; }
    Vorn::Sink<>& Purchased() override { return _purchased; }
    // The currency shown and followed; the operation pays.
    void SetCurrency(Vorn::Common::Currency::ICurrency<std::int32_t>* currency);
    void SetOperation(Game::Operations::IOperation* operation) { _operation = operation; }
    void SetPrice(Vorn::Common::Values::IValue<std::int32_t>* price);
    void SetPrice(std::int32_t price);
    std::int32_t Price() const;
    void BuyProduct();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();

    Game::UI::ILocalizedText* _priceTmp = nullptr;
    bool _isAlwaysActive = true;
    bool _isRenderTotalCurrency = false;
    Vorn::Event<> _purchased;
    Vorn::Common::Currency::ICurrency<std::int32_t>* _currency = nullptr;
    Game::Operations::IOperation* _operation = nullptr;
    Vorn::Common::Values::IValue<std::int32_t>* _price = nullptr;
    std::unique_ptr<Vorn::Common::Values::IntValue> _ownPrice;
    Vorn::ScopedConnection _click, _currencyChanged, _priceChanged;
};

} // namespace Vorn::Purchased
