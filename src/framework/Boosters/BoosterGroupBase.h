#pragma once

#include "framework/Boosters/IBoosterGroup.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Vorn::Boosters::Groups {

// What the folding and multiplying groups share: the member list, and a value folded from the
// start value over the active members in list order. Any member's ValueChanged or ActiveChanged
// recomputes in full and fires, also when unchanged. A member added twice counts twice. The
// group's own switch starts on, fires on every call and does not change its own value. Members
// are disconnected when removed and when the group is destroyed.
class BoosterGroupBase : public IBoosterGroup {
public:
    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    double Value() const override { return _value; }
    void SetActive(bool isActive) override;

    // Removes the first occurrence and recomputes; ignored when the member is not there.
    void Remove(Vorn::Boosters::Common::IBooster& booster) override;

protected:
    // fold(total, member value) gives the next total.
    using Fold = double (*)(double total, double value);

    BoosterGroupBase(double start, Fold fold);

    void AddMember(Vorn::Boosters::Common::IBooster& booster, bool isRecalculate);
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
    double _start;
    Fold _fold;
    double _value;
    std::vector<Member> _boosters;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters::Groups
