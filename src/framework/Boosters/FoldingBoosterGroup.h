#pragma once

#include "framework/Boosters/Booster.h"
#include "framework/Boosters/IBoosterGroup.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"

#include <memory>
#include <vector>

namespace Vorn::Boosters::Groups {

// The sum of the values of the active members, in list order (0 when none is active). Any
// member's ValueChanged or ActiveChanged recomputes in full and fires, also when unchanged.
// The group's own switch does not change its own value; it matters where the group is a member.
// Starts active; SetActive fires on every call.
class FoldingBoosterGroup : public IBoosterGroup {
public:
    // Switches the given booster on and adds it as the base, with recalculation.
    explicit FoldingBoosterGroup(Vorn::Boosters::Common::IBooster& baseValue);
    // Adds a Booster(1, isActive) of its own as the base, with recalculation (with false the base
    // does not count and the group is the plain sum of the other active members).
    explicit FoldingBoosterGroup(bool isActive);

    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    double Value() const override { return _value; }
    void SetActive(bool isActive) override;

    // Add(booster, true). A member added twice counts twice.
    void Add(Vorn::Boosters::Common::IBooster& booster) override { Add(booster, true); }
    void Add(Vorn::Boosters::Common::IBooster& booster, bool isRecalculate);
    // Removes the first occurrence and recomputes; ignored when the member is not there.
    void Remove(Vorn::Boosters::Common::IBooster& booster) override;
    void Recalculate();

private:
    struct Member {
        Vorn::Boosters::Common::IBooster* Booster;
        Vorn::ScopedConnection OnActive;
        Vorn::ScopedConnection OnValue;
    };

    Vorn::Event<bool> _activeChanged;
    Vorn::Event<double> _valueChanged;
    bool _isActive = true;
    double _value = 0.0;
    std::unique_ptr<Vorn::Boosters::Booster> _ownBase; // only when built from a flag
    std::vector<Member> _boosters;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters::Groups
