#pragma once

#include "framework/Currencies/WholeCurrency.h"

#include <cstdint>

namespace Vorn::Common::Currency {

// A 64-bit currency. Sums wrap; unlike the int and double currencies, Add and AddSilent take
// negative amounts.
class LongCurrency : public WholeCurrency<std::int64_t> {
public:
    explicit LongCurrency(std::int64_t value = 0) : WholeCurrency(value, false) {}
};

} // namespace Vorn::Common::Currency
