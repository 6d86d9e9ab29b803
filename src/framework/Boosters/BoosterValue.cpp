/*
 * Mirrors a double source into a Booster, copying the source's current value at construction and
 * its new value at every ValueChanged.
 */
#include "framework/Boosters/BoosterValue.h"

namespace Vorn::Boosters {

BoosterValue::BoosterValue(Vorn::Common::Values::IValue<double>& baseValue, bool isActive)
    : Booster(1.0, false) {
    _connection =
        baseValue.ValueChanged().Subscribe(_lifetime.Guard([this](double value) { SetValue(value); }));
    SetActive(isActive);
    SetValue(baseValue.Value());
}

} // namespace Vorn::Boosters
