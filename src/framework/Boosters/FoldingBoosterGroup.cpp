/*
 * Builds a summing group by handing the base a start of 0 and an addition fold, then adding one
 * base member.
 */
#include "framework/Boosters/FoldingBoosterGroup.h"

namespace Vorn::Boosters::Groups {

namespace {
double Sum(double total, double value) {
    return total + value;
}
} // namespace

FoldingBoosterGroup::FoldingBoosterGroup(Vorn::Boosters::Common::IBooster& baseValue)
    : BoosterGroupBase(0.0, &Sum) {
    baseValue.SetActive(true);
    Add(baseValue, true);
}

FoldingBoosterGroup::FoldingBoosterGroup(bool isActive)
    : BoosterGroupBase(0.0, &Sum), _ownBase(std::make_unique<Vorn::Boosters::Booster>(1.0, isActive)) {
    // A true flag makes the group start at 0 + 1 = 1, a false one at 0.
    Add(*_ownBase, true);
}

} // namespace Vorn::Boosters::Groups
