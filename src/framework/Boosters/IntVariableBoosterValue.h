#pragma once

#include "framework/Boosters/VariableBoosterValue.h"

#include <cstdint>

namespace Vorn::Boosters {

// base x group in 32-bit integers, wrapping (see BasicVariableBoosterValue).
template <class T, class TU>
class IntVariableBoosterValue : public BasicVariableBoosterValue<std::int32_t, T, TU> {
public:
    IntVariableBoosterValue(T& baseValue, TU& boosterGroup)
        : BasicVariableBoosterValue<std::int32_t, T, TU>(baseValue, boosterGroup) {}
};

} // namespace Vorn::Boosters
