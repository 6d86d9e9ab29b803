#include "framework/Boosters/MultiplyBoosterGroup.h"

#include <algorithm>

namespace Vorn::Boosters::Groups {

MultiplyBoosterGroup::MultiplyBoosterGroup() {
    Recalculate();
}

void MultiplyBoosterGroup::SetActive(bool isActive) {
    _isActive = isActive;
    _activeChanged.Invoke(isActive);
}

void MultiplyBoosterGroup::Add(Vorn::Boosters::Common::IBooster& booster) {
    _boosters.push_back(
        Member{&booster, booster.ActiveChanged().Subscribe(_lifetime.Guard([this](bool) { Recalculate(); })),
               booster.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }))});
    Recalculate();
}

void MultiplyBoosterGroup::Remove(Vorn::Boosters::Common::IBooster& booster) {
    const auto it = std::find_if(_boosters.begin(), _boosters.end(),
                                 [&](const Member& member) { return member.Booster == &booster; });
    if (it == _boosters.end()) {
        return;
    }
    _boosters.erase(it); // disconnects both
    Recalculate();
}

void MultiplyBoosterGroup::Recalculate() {
    double product = 1.0;
    for (const Member& member : _boosters) {
        if (member.Booster->IsActive()) {
            product = member.Booster->Value() * product;
        }
    }
    _value = product;
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Boosters::Groups
