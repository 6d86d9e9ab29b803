#pragma once
// Building a closed room, block or sector.
//
// Build: refused while the prestige is below the target's, while the room it requires is closed
// (rooms only), once it is open, while its building runs (a second purchase never pays again) and
// while the money is short; in that order, the first reason being the one the opening window shows.
// Done, it pays the price and starts the building timer. Hurrying it is BuildHurry's.

#include "world_state/Operations/OperationAnswer.h"

namespace Game::Core::World::Rooms {
class RoomState;
class RoomStateCollection;
} // namespace Game::Core::World::Rooms
namespace Game::Core::World::Prisonable {
class PrisonBlockState;
class PrisonSectorState;
} // namespace Game::Core::World::Prisonable
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}
namespace Vorn::Common::Values {
template <class T> class IValue;
}

namespace Game::Operations {

class Construction {
public:
    Construction(Vorn::Common::Currency::ICurrency<double>& money,
                 const Vorn::Common::Values::IValue<int>& prestige,
                 Core::World::Rooms::RoomStateCollection& rooms)
        : _money(money), _prestige(prestige), _rooms(rooms) {}

    OperationAnswer QueryBuild(Core::World::Rooms::RoomState& room) const;
    OperationAnswer Build(Core::World::Rooms::RoomState& room);
    OperationAnswer QueryBuild(Core::World::Prisonable::PrisonBlockState& block) const;
    OperationAnswer Build(Core::World::Prisonable::PrisonBlockState& block);
    OperationAnswer QueryBuild(Core::World::Prisonable::PrisonSectorState& sector) const;
    OperationAnswer Build(Core::World::Prisonable::PrisonSectorState& sector);

    // The room a room requires before it can be bought; null when none (or the id names no room).
    Core::World::Rooms::RoomState* RequiredRoom(const Core::World::Rooms::RoomState& room) const;

private:
    struct Target {
        double Price = 0;
        int RequiredPrestige = 0;
        bool RoomMissing = false;
        bool IsOpen = false;
        bool IsBuilding = false;
    };
    OperationAnswer Check(const Target& target) const;

    Vorn::Common::Currency::ICurrency<double>& _money;
    const Vorn::Common::Values::IValue<int>& _prestige;
    Core::World::Rooms::RoomStateCollection& _rooms;
};

} // namespace Game::Operations
