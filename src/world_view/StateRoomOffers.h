#pragma once
// StateRoomOffers: IRoomOffers answered from the game state it is given: a room can be bought now when
// it is neither open nor building, the room it requires is open, the prestige it requires is reached
// and the money covers its price. Without a game state nothing is on offer. A component, so it lives
// as long as the scene's rooms that ask it.

#include "engine/core/Component.h"
#include "world_view/IRoomOffers.h"

namespace Game::Core::World {
class WorldState;
}

namespace Game::WorldView {

class StateRoomOffers final : public Engine::Component, public IRoomOffers {
public:
    // The state must outlive the component.
    void SetWorld(Game::Core::World::WorldState* world) { _world = world; }
    bool CanBuyNow(int roomId) const override;

private:
    Game::Core::World::WorldState* _world = nullptr;
};

} // namespace Game::WorldView
