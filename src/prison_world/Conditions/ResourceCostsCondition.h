#pragma once
// Purchase conditions on the building's utilities: whether the next level of an upgradeable unit fits
// the energy (or water) still free, and how much it needs.
//
// ResourceCostsCondition: IsCorrect with CorrectChanged, Value (the amount the next level needs) with
// ValueChanged; both fire only on a change. EmptyResourceCostsCondition is always correct with value 0.
// ImprovedEnergyCostsCondition / ImprovedWaterCostsCondition watch one unit's level (Set): a unit at
// its maximum, or one whose level needs none of the resource, is correct with value 0; otherwise the
// value is the increase per level and correct is whether the utility has that much to spare.
// Does not support: re-evaluating when the utility's generation or costs change (only Set and the
// unit's level changes evaluate); SetActive (misuse: throws "not implemented").

#include "framework/Conditions/ICondition.h"
#include "framework/Events/Event.h"

namespace Game::Improved {
class ImprovedState;
}
namespace Game::Core::World::Utilities {
class UtilityService;
}

namespace Game::Conditions {

class ResourceCostsCondition : public Vorn::Common::ICondition {
public:
    Vorn::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    Vorn::Sink<int>& ValueChanged() { return _valueChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    int Value() const { return _value; }
    void SetActive(bool isActive) override;

protected:
    void SetIsCorrect(bool isCorrect);
    void SetValue(int value);

private:
    Vorn::Event<bool> _correctChanged;
    Vorn::Event<int> _valueChanged;
    bool _isCorrect = false;
    int _value = 0;
};

class EmptyResourceCostsCondition final : public ResourceCostsCondition {
public:
    EmptyResourceCostsCondition() { SetIsCorrect(true); }
};

// The shared rule of the energy and water conditions.
class ImprovedResourceCostsCondition : public ResourceCostsCondition {
public:
    // Stops watching the previous unit, watches this one (may be null: nothing to watch) and evaluates.
    void Set(Improved::ImprovedState* improvedState);

protected:
    explicit ImprovedResourceCostsCondition(Core::World::Utilities::UtilityService& utility)
        : _utility(utility) {}
    virtual int IncreasePerLevel(const Improved::ImprovedState& state) const = 0;

private:
    void Evaluate();

    Core::World::Utilities::UtilityService& _utility;
    Improved::ImprovedState* _improvedState = nullptr;
    Vorn::ScopedConnection _levelChanged;
};

class ImprovedEnergyCostsCondition final : public ImprovedResourceCostsCondition {
public:
    explicit ImprovedEnergyCostsCondition(Core::World::Utilities::UtilityService& energy)
        : ImprovedResourceCostsCondition(energy) {}

protected:
    int IncreasePerLevel(const Improved::ImprovedState& state) const override;
};

class ImprovedWaterCostsCondition final : public ImprovedResourceCostsCondition {
public:
    explicit ImprovedWaterCostsCondition(Core::World::Utilities::UtilityService& water)
        : ImprovedResourceCostsCondition(water) {}

protected:
    int IncreasePerLevel(const Improved::ImprovedState& state) const override;
};

} // namespace Game::Conditions
