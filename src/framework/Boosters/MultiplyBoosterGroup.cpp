/*
 * Multiplies the active members by folding a product from 1.0, which leaves the first factor
 * unchanged.
 */
#include "framework/Boosters/MultiplyBoosterGroup.h"

namespace Vorn::Boosters::Groups {

namespace {
double Product(double total, double value) {
    return value * total;
}
} // namespace

MultiplyBoosterGroup::MultiplyBoosterGroup() : BoosterGroupBase(1.0, &Product) {
    Recalculate();
}

} // namespace Vorn::Boosters::Groups
