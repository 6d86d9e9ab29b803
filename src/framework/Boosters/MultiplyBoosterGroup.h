#pragma once

#include "framework/Boosters/IBoosterGroup.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Vorn::Boosters::Groups {

// 1.0 times the value of each active member in list order (1.0 when none is active). Any
// member's ValueChanged or ActiveChanged recomputes in full and fires, also when unchanged.
// Starts active (its own switch does not change its own value); SetActive fires on every call.
class MultiplyBoosterGroup : public IBoosterGroup {
public:
    MultiplyBoosterGroup();

    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    double Value() const override { return _value; }
    void SetActive(bool isActive) override;

    // Always recomputes. A member added twice counts twice.
    void Add(Vorn::Boosters::Common::IBooster& booster) override;
    // Removes the first occurrence and recomputes; ignored when the member is not there.
    void Remove(Vorn::Boosters::Common::IBooster& booster) override;

private:
    struct Member {
        Vorn::Boosters::Common::IBooster* Booster;
        Vorn::ScopedConnection OnActive;
        Vorn::ScopedConnection OnValue;
    };

    void Recalculate();

    Vorn::Event<bool> _activeChanged;
    Vorn::Event<double> _valueChanged;
    bool _isActive = true;
    double _value = 1.0;
    std::vector<Member> _boosters;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters::Groups
