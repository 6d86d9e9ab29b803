#pragma once

#include "framework/Currencies/ICurrency.h"
#include "framework/Events/Event.h"

#include <cstdint>

namespace Vorn::Common::Currency {

// What the whole-number currencies share: sums and differences wrap; a spend that is more than
// the balance is refused. Whether a negative Add/AddSilent is refused is the derived type's choice
// (std::invalid_argument before anything changes). Built for std::int32_t and std::int64_t only.
template <class T> class WholeCurrency : public ICurrency<T> {
public:
    Vorn::Sink<T>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<T>& FailedSpend() override { return _failedSpend; }
    Vorn::Sink<T>& Added() override { return _added; }
    T Value() const override { return _value; }

    void Set(T value) override;
    void Add(T value) override;
    void AddSilent(T value) override;
    bool TrySpend(T value) override;
    bool CheckSpend(T value) const override { return _value >= value; }

protected:
    WholeCurrency(T value, bool refusesNegativeAmounts)
        : _value(value), _refusesNegativeAmounts(refusesNegativeAmounts) {}

private:
    void CheckAmount(T value) const;

    Vorn::Event<T> _valueChanged;
    Vorn::Event<T> _failedSpend;
    Vorn::Event<T> _added;
    T _value = 0;
    bool _refusesNegativeAmounts;
};

extern template class WholeCurrency<std::int32_t>;
extern template class WholeCurrency<std::int64_t>;

} // namespace Vorn::Common::Currency
