#pragma once

#include "framework/Currencies/WholeCurrency.h"

#include <cstdint>

namespace Vorn::Common::Currency {

// A 32-bit currency (the gems). Sums wrap; a negative Add/AddSilent is refused with
// std::invalid_argument before anything changes.
class IntCurrency : public WholeCurrency<std::int32_t> {
public:
    explicit IntCurrency(std::int32_t value = 0) : WholeCurrency(value, true) {}
};

} // namespace Vorn::Common::Currency
