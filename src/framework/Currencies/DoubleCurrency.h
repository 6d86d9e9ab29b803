#pragma once

#include "framework/Currencies/ICurrency.h"
#include "framework/Events/Event.h"

namespace Vorn::Common::Currency {

// A double currency (money, reputation). Only whole units count for spending: the check compares
// floor(balance) with floor(price), and a spend takes floor(price), so the fraction of the price
// is free and the fraction of the balance stays (10.9 pays 10.99 and keeps 0.9). A negative
// Add/AddSilent is refused with std::invalid_argument before anything changes; one that would go past
// the largest finite double keeps the balance at that largest amount (logged once on reaching it).
class DoubleCurrency : public ICurrency<double> {
public:
    explicit DoubleCurrency(double value = 0.0) : _value(value) {}

    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<double>& FailedSpend() override { return _failedSpend; }
    Vorn::Sink<double>& Added() override { return _added; }
    double Value() const override { return _value; }

    void Set(double value) override;
    void Add(double value) override;
    void AddSilent(double value) override;
    bool TrySpend(double value) override;
    bool CheckSpend(double value) const override;

private:
    // The balance after adding a non-negative amount, held at the largest finite double.
    double Sum(double value) const;

    Vorn::Event<double> _valueChanged;
    Vorn::Event<double> _failedSpend;
    Vorn::Event<double> _added;
    double _value = 0.0;
};

} // namespace Vorn::Common::Currency
