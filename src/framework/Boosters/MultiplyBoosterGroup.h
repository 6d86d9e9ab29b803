#pragma once

#include "framework/Boosters/BoosterGroupBase.h"

namespace Vorn::Boosters::Groups {

// 1.0 times the value of each active member in list order (1.0 when none is active). Any
// member's ValueChanged or ActiveChanged recomputes in full and fires, also when unchanged.
// Starts active (its own switch does not change its own value); SetActive fires on every call.
class MultiplyBoosterGroup : public BoosterGroupBase {
public:
    MultiplyBoosterGroup();

    // Always recomputes. A member added twice counts twice.
    void Add(Vorn::Boosters::Common::IBooster& booster) override { AddMember(booster, true); }
};

} // namespace Vorn::Boosters::Groups
