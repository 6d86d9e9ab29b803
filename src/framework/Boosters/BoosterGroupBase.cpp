/*
 * Folds the active members' values, in the order they were added, into one cached number, and
 * refolds it when a member reports a change. The group's own switch is stored and announced
 * without touching that number.
 */
#include "framework/Boosters/BoosterGroupBase.h"

#include <algorithm>

namespace Vorn::Boosters::Groups {

BoosterGroupBase::BoosterGroupBase(double start, Fold fold) : _start(start), _fold(fold), _value(start) {}

void BoosterGroupBase::SetActive(bool isActive) {
    _isActive = isActive;
    _activeChanged.Invoke(isActive);
}

void BoosterGroupBase::AddMember(Vorn::Boosters::Common::IBooster& booster, bool isRecalculate) {
    // Only a pointer is kept, so a booster must outlive its membership; one added twice counts
    // twice.
    _boosters.push_back(
        Member{&booster, booster.ActiveChanged().Subscribe(_lifetime.Guard([this](bool) { Recalculate(); })),
               booster.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }))});
    if (isRecalculate) {
        Recalculate();
    }
}

void BoosterGroupBase::Remove(Vorn::Boosters::Common::IBooster& booster) {
    const auto it = std::find_if(_boosters.begin(), _boosters.end(),
                                 [&](const Member& member) { return member.Booster == &booster; });
    if (it == _boosters.end()) {
        return;
    }
    _boosters.erase(it); // disconnects both
    Recalculate();
}

void BoosterGroupBase::Recalculate() {
    // Starting over avoids undoing old values: start 1 with a multiplying fold and active 2 and 3
    // gives 6.
    double total = _start;
    for (const Member& member : _boosters) {
        if (member.Booster->IsActive()) {
            total = _fold(total, member.Booster->Value());
        }
    }
    _value = total;
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Boosters::Groups
