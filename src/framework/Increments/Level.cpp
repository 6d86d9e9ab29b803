/*
 * Holds a level within its maximum as it is set or raised, and announces the resulting value after
 * each change request.
 */
#include "framework/Increments/Level.h"

#include "framework/Common/IntegerArithmetic.h"

#include <algorithm>

namespace Vorn::Common::Upgrade {

using Vorn::Common::Arithmetic::WrappingAdd;
using Vorn::Common::Arithmetic::WrappingSubtract;

Level::Level(std::int32_t value, std::int32_t maxValue) : _maxValue(maxValue) {
    Set(value);
}

void Level::Set(std::int32_t value) {
    _value = std::min(value, _maxValue.Value());
    _valueChanged.Invoke(_value);
}

void Level::Upgrade(std::int32_t value) {
    // With level 8 and maximum 10, raising by 5 gives 13, which Set cuts to 10.
    Set(WrappingAdd(_value, value));
}

void Level::Worsen(std::int32_t value) {
    _value = std::max(WrappingSubtract(_value, value), 0);
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Common::Upgrade
