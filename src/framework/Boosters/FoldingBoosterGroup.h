#pragma once

#include "framework/Boosters/Booster.h"
#include "framework/Boosters/BoosterGroupBase.h"

#include <memory>

namespace Vorn::Boosters::Groups {

// The sum of the values of the active members, in list order (0 when none is active). Any
// member's ValueChanged or ActiveChanged recomputes in full and fires, also when unchanged.
// The group's own switch does not change its own value; it matters where the group is a member.
// Starts active; SetActive fires on every call.
class FoldingBoosterGroup : public BoosterGroupBase {
public:
    // Switches the given booster on and adds it as the base, with recalculation.
    explicit FoldingBoosterGroup(Vorn::Boosters::Common::IBooster& baseValue);
    // Adds a Booster(1, isActive) of its own as the base, with recalculation (with false the base
    // does not count and the group is the plain sum of the other active members).
    explicit FoldingBoosterGroup(bool isActive);

    // Add(booster, true). A member added twice counts twice.
    void Add(Vorn::Boosters::Common::IBooster& booster) override { Add(booster, true); }
    void Add(Vorn::Boosters::Common::IBooster& booster, bool isRecalculate) {
        AddMember(booster, isRecalculate);
    }
    using BoosterGroupBase::Recalculate;

private:
    std::unique_ptr<Vorn::Boosters::Booster> _ownBase; // only when built from a flag
};

} // namespace Vorn::Boosters::Groups
