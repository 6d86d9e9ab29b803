#pragma once

#include "framework/Boosters/FoldingBoosterGroup.h"
#include "framework/Boosters/IBooster.h"
#include "framework/Boosters/MultiplyBoosterGroup.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"

#include <memory>

namespace Vorn::Boosters::Groups {

// folding group x multiplying group, recomputed (and fired) when either fires. Built without
// groups it makes its own: a folding group with an active base of 1 and an empty multiplying
// group, so it starts at 1.0; boosters added to the folding group add to the factor
// (1 + a + b ...), those added to the multiplying group multiply it. Given groups are shared,
// not owned. Always active: SetActive and SetValue do nothing.
class MixedBoosterGroup : public Vorn::Boosters::Common::IBooster {
public:
    MixedBoosterGroup();
    MixedBoosterGroup(Vorn::Boosters::Groups::FoldingBoosterGroup& foldingBoosterGroup,
                      Vorn::Boosters::Groups::MultiplyBoosterGroup& multiplyBoosterGroup);

    Vorn::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    bool IsActive() const override { return _isActive; }
    double Value() const override { return _value; }
    void SetActive(bool) override {}
    void SetValue(double) {}

    Vorn::Boosters::Groups::FoldingBoosterGroup& FoldingBoosterGroup() const { return *_folding; }
    Vorn::Boosters::Groups::MultiplyBoosterGroup& MultiplyBoosterGroup() const { return *_multiply; }

private:
    void Connect();
    void Recalculate();

    Vorn::Event<bool> _activeChanged;
    Vorn::Event<double> _valueChanged;
    bool _isActive = true;
    double _value = 0.0;
    std::unique_ptr<Vorn::Boosters::Groups::FoldingBoosterGroup> _ownFolding;
    std::unique_ptr<Vorn::Boosters::Groups::MultiplyBoosterGroup> _ownMultiply;
    Vorn::Boosters::Groups::FoldingBoosterGroup* _folding;
    Vorn::Boosters::Groups::MultiplyBoosterGroup* _multiply;
    Vorn::ScopedConnection _onFolding;
    Vorn::ScopedConnection _onMultiply;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Boosters::Groups
