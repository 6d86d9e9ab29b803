/*
 * Tells a purchase how much of a utility the next level of a unit needs and whether that much is
 * free. Set and the watched unit's level changes both lead to Evaluate, which takes the increase
 * from the subclass and publishes the result through the two setters.
 */
#include "prison_world/Conditions/ResourceCostsCondition.h"

#include "world_state/Improved/ImprovedState.h"
#include "world_state/Rooms/UtilityService.h"

#include <stdexcept>

namespace Game::Conditions {

void ResourceCostsCondition::SetActive(bool) {
    throw std::logic_error("not implemented");
}

void ResourceCostsCondition::SetIsCorrect(bool isCorrect) {
    if (_isCorrect == isCorrect) {
        return;
    }
    // Stored before the event fires, so a listener that reads IsCorrect back sees the new state.
    _isCorrect = isCorrect;
    _correctChanged.Invoke(isCorrect);
}

void ResourceCostsCondition::SetValue(int value) {
    if (_value == value) {
        return;
    }
    _value = value;
    _valueChanged.Invoke(value);
}

void ImprovedResourceCostsCondition::Set(Improved::ImprovedState* improvedState) {
    // Dropped first because Evaluate dereferences _improvedState, which may become null here.
    _levelChanged.Disconnect();
    _improvedState = improvedState;
    if (_improvedState == nullptr) {
        SetValue(0);
        SetIsCorrect(true);
        return;
    }
    _levelChanged = _improvedState->Level().ValueChanged().Subscribe([this](std::int32_t) { Evaluate(); });
    Evaluate();
}

void ImprovedResourceCostsCondition::Evaluate() {
    const int increase = IncreasePerLevel(*_improvedState);
    if (increase == 0 || _improvedState->Level().IsMax()) {
        SetValue(0);
        SetIsCorrect(true);
        return;
    }
    // The amount goes out before the verdict, so a CorrectChanged listener already reads the
    // matching Value.
    SetValue(increase);
    SetIsCorrect(_utility.IsEnough(increase));
}

int ImprovedEnergyCostsCondition::IncreasePerLevel(const Improved::ImprovedState& state) const {
    return state.Config().IncreaseEnergy;
}

int ImprovedWaterCostsCondition::IncreasePerLevel(const Improved::ImprovedState& state) const {
    return state.Config().IncreaseWater;
}

} // namespace Game::Conditions
