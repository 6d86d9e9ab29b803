#pragma once

#include "framework/Boosters/IBooster.h"

namespace Vorn::Boosters::Groups {

// A booster made of member boosters. Members are shared, never owned or copied; they must
// outlive the group's use of them.
class IBoosterGroup : public Vorn::Boosters::Common::IBooster {
public:
    virtual void Add(Vorn::Boosters::Common::IBooster& booster) = 0;
    virtual void Remove(Vorn::Boosters::Common::IBooster& booster) = 0;
};

} // namespace Vorn::Boosters::Groups
