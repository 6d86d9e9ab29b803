#pragma once
// StateRoomOffers: IRoomOffers answered from the game state: a room can be bought now when it is
// neither open nor building, the room it requires is open, the prestige it requires is reached and
// the money covers its price. Without a game state nothing is on offer.

#include "world_view/IRoomOffers.h"

namespace Game::WorldView {

class StateRoomOffers final : public IRoomOffers {
public:
    bool CanBuyNow(int roomId) const override;
};

} // namespace Game::WorldView
