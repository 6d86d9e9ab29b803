/*
 * Feeds an increment's value into a Booster, at construction and at each later ValueChanged.
 */
#include "framework/Boosters/IncrementalBooster.h"

namespace Vorn::Boosters {

IncrementalBooster::IncrementalBooster(Vorn::Common::Increments::IIncrement<double>& increment, bool isActive)
    : Booster(1.0, false), _increment(&increment) {
    _connection =
        increment.ValueChanged().Subscribe(_lifetime.Guard([this](double value) { SetValue(value); }));
    SetActive(isActive);
    // Replaces the 1.0 given to the base with the increment's current value.
    SetValue(increment.Value());
}

} // namespace Vorn::Boosters
