/*
 * Judges one room against the live game state, from its own status to its prerequisites and last
 * the price, leaving at the first condition that fails and changing nothing.
 */
#include "world_view/StateRoomOffers.h"

#include "world_state/Core/WorldState.h"
#include "world_state/Rooms/RoomStateCollection.h"

namespace Game::WorldView {

bool StateRoomOffers::CanBuyNow(int roomId) const {
    if (_world == nullptr) {
        return false;
    }
    auto* business = &_world->Business();
    auto* currency = &_world->Currency();
    auto* room = business->Rooms().GetItem(roomId);
    if (room == nullptr || room->IsOpen() || room->OpenTimer().IsActive()) {
        return false;
    }
    const auto& config = room->Config();
    // Zero or below means no prerequisite, while a positive id that finds no room refuses the
    // offer.
    if (config.RequiredRoomId > 0) {
        auto* required = business->Rooms().GetItem(config.RequiredRoomId);
        if (required == nullptr || !required->IsOpen()) {
            return false;
        }
    }
    if (business->Prestige().Value() < config.RequiredPrestige) {
        return false;
    }
    return currency->Money().Value() >= config.OpenPrice;
}

} // namespace Game::WorldView
