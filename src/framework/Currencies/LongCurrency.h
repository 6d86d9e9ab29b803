#pragma once

#include "framework/Currencies/ICurrency.h"
#include "framework/Events/Event.h"

#include <cstdint>

namespace Vorn::Common::Currency {

// A 64-bit currency. Sums wrap; unlike the int and double currencies, Add and AddSilent take
// negative amounts.
class LongCurrency : public ICurrency<std::int64_t> {
public:
    explicit LongCurrency(std::int64_t value = 0) : _value(value) {}

    Vorn::Sink<std::int64_t>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<std::int64_t>& FailedSpend() override { return _failedSpend; }
    Vorn::Sink<std::int64_t>& Added() override { return _added; }
    std::int64_t Value() const override { return _value; }

    void Set(std::int64_t value) override;
    void Add(std::int64_t value) override;
    void AddSilent(std::int64_t value) override;
    bool TrySpend(std::int64_t value) override;
    bool CheckSpend(std::int64_t value) const override { return _value >= value; }

private:
    Vorn::Event<std::int64_t> _valueChanged;
    Vorn::Event<std::int64_t> _failedSpend;
    Vorn::Event<std::int64_t> _added;
    std::int64_t _value = 0;
};

} // namespace Vorn::Common::Currency
