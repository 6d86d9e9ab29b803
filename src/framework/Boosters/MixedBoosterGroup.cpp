/*
 * Caches the product of a summing group and a multiplying group. Both constructors only settle
 * which two groups the pointers name, then share Connect, which subscribes to both and computes
 * the first value. From then on a ValueChanged of either group leads to Recalculate.
 */
#include "framework/Boosters/MixedBoosterGroup.h"

namespace Vorn::Boosters::Groups {

MixedBoosterGroup::MixedBoosterGroup()
    : _ownFolding(std::make_unique<Vorn::Boosters::Groups::FoldingBoosterGroup>(true)),
      _ownMultiply(std::make_unique<Vorn::Boosters::Groups::MultiplyBoosterGroup>()),
      _folding(_ownFolding.get()), _multiply(_ownMultiply.get()) {
    Connect();
}

MixedBoosterGroup::MixedBoosterGroup(Vorn::Boosters::Groups::FoldingBoosterGroup& foldingBoosterGroup,
                                     Vorn::Boosters::Groups::MultiplyBoosterGroup& multiplyBoosterGroup)
    : _folding(&foldingBoosterGroup), _multiply(&multiplyBoosterGroup) {
    Connect();
}

void MixedBoosterGroup::Connect() {
    _onFolding = _folding->ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }));
    _onMultiply = _multiply->ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }));
    Recalculate();
}

void MixedBoosterGroup::Recalculate() {
    // With 0.5 and 0.25 added to the default folding group and a 2 in the multiplying one, this is
    // (1 + 0.5 + 0.25) * 2 = 3.5.
    _value = _folding->Value() * _multiply->Value();
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Boosters::Groups
