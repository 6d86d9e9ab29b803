#pragma once

#include "framework/Currencies/ICurrency.h"
#include "framework/Events/Event.h"

#include <cstdint>

namespace Vorn::Common::Currency {

// A 32-bit currency (the gems). Sums wrap; a negative Add/AddSilent is refused with
// std::invalid_argument before anything changes.
class IntCurrency : public ICurrency<std::int32_t> {
public:
    explicit IntCurrency(std::int32_t value = 0) : _value(value) {}

    Vorn::Sink<std::int32_t>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<std::int32_t>& FailedSpend() override { return _failedSpend; }
    Vorn::Sink<std::int32_t>& Added() override { return _added; }
    std::int32_t Value() const override { return _value; }

    void Set(std::int32_t value) override;
    void Add(std::int32_t value) override;
    void AddSilent(std::int32_t value) override;
    bool TrySpend(std::int32_t value) override;
    bool CheckSpend(std::int32_t value) const override { return _value >= value; }

private:
    Vorn::Event<std::int32_t> _valueChanged;
    Vorn::Event<std::int32_t> _failedSpend;
    Vorn::Event<std::int32_t> _added;
    std::int32_t _value = 0;
};

} // namespace Vorn::Common::Currency
