#pragma once
// Raise an upgradeable unit by one level for money: a room's improvement, a service place or a
// content piece (buying a piece is its first level). Refused at the maximum level, while the next
// level needs more energy or water than the building has free, or while the money is short; in that
// order, as the room window shows them.

#include "world_state/Operations/OperationAnswer.h"

namespace Game::Improved {
class ImprovedState;
}
namespace Game::Core::World::Utilities {
class IUtilities;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}

namespace Game::Operations {

class ImprovementUpgrade {
public:
    // The utilities may be null: no such check (a unit outside a building).
    ImprovementUpgrade(Vorn::Common::Currency::ICurrency<double>& money,
                       const Core::World::Utilities::IUtilities* energy,
                       const Core::World::Utilities::IUtilities* water)
        : _money(money), _energy(energy), _water(water) {}

    OperationAnswer Query(Improved::ImprovedState& unit) const;
    OperationAnswer Execute(Improved::ImprovedState& unit);

private:
    Vorn::Common::Currency::ICurrency<double>& _money;
    const Core::World::Utilities::IUtilities* _energy;
    const Core::World::Utilities::IUtilities* _water;
};

} // namespace Game::Operations
