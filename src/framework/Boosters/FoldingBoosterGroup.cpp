#include "framework/Boosters/FoldingBoosterGroup.h"

#include <algorithm>

namespace Vorn::Boosters::Groups {

FoldingBoosterGroup::FoldingBoosterGroup(Vorn::Boosters::Common::IBooster& baseValue) {
    baseValue.SetActive(true);
    Add(baseValue, true);
}

FoldingBoosterGroup::FoldingBoosterGroup(bool isActive)
    : _ownBase(std::make_unique<Vorn::Boosters::Booster>(1.0, isActive)) {
    Add(*_ownBase, true);
}

void FoldingBoosterGroup::SetActive(bool isActive) {
    _isActive = isActive;
    _activeChanged.Invoke(isActive);
}

void FoldingBoosterGroup::Add(Vorn::Boosters::Common::IBooster& booster, bool isRecalculate) {
    _boosters.push_back(
        Member{&booster, booster.ActiveChanged().Subscribe(_lifetime.Guard([this](bool) { Recalculate(); })),
               booster.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }))});
    if (isRecalculate) {
        Recalculate();
    }
}

void FoldingBoosterGroup::Remove(Vorn::Boosters::Common::IBooster& booster) {
    const auto it = std::find_if(_boosters.begin(), _boosters.end(),
                                 [&](const Member& member) { return member.Booster == &booster; });
    if (it == _boosters.end()) {
        return;
    }
    _boosters.erase(it); // disconnects both
    Recalculate();
}

void FoldingBoosterGroup::Recalculate() {
    double sum = 0.0;
    for (const Member& member : _boosters) {
        if (member.Booster->IsActive()) {
            sum += member.Booster->Value();
        }
    }
    _value = sum;
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Boosters::Groups
