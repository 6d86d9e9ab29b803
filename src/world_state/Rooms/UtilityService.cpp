/*
 * Sums one utility's costs and generation over the rooms and reports the pair whenever either sum
 * changes. The constructor does all the wiring; afterwards the two groups drive everything, and
 * IsEnough only compares their current sums. With generation 10 and costs 7, a consumer of 3 still
 * fits and one of 4 does not.
 */
#include "world_state/Rooms/UtilityService.h"

#include "framework/Values/Groups/MatchGroups.h"
#include "world_state/Rooms/RoomStateCollection.h"

namespace Game::Core::World::Utilities {

using namespace Vorn::Common::Values::Groups::MatchGroup;
using Improved::Data::ImprovedBonusType;

UtilityService::UtilityService(Rooms::RoomStateCollection& rooms, Kind kind)
    : _generation(std::make_unique<AdditionDoubleMatchGroup>()),
      _costs(std::make_unique<AdditionIntMatchGroup>()) {
    _generationConnection = _generation.ValueChanged().Subscribe(
        [this](double generation) { _changed.Invoke(_costs.Value(), generation); });
    _costsConnection =
        _costs.ValueChanged().Subscribe([this](int costs) { _changed.Invoke(costs, _generation.Value()); });
    const auto producer = kind == Kind::Energy ? ImprovedBonusType::Energy : ImprovedBonusType::Water;
    for (auto& room : rooms) {
        if (kind == Kind::Energy) {
            _costs.Add(room.EnergyCosts(), true);
        } else {
            _costs.Add(room.WaterCosts(), true);
        }
        // Every room adds its costs, but only rooms producing this utility add generation. The
        // profit type is read once, here.
        if (room.Content().ProfitType() == producer) {
            _generation.Add(room.Content().Profit(), true);
        }
    }
}

} // namespace Game::Core::World::Utilities
