#include "world_view/StateRoomOffers.h"

#include "world_state/Core/BusinessState.h"
#include "world_state/Shared/GameCurrency.h"

namespace Game::WorldView {

bool StateRoomOffers::CanBuyNow(int roomId) const {
    auto* business = Game::Core::World::BusinessState::Instance();
    auto* currency = Game::Core::World::GameCurrency::Instance();
    if (business == nullptr || currency == nullptr) {
        return false;
    }
    auto* room = business->Rooms().GetItem(roomId);
    if (room == nullptr || room->IsOpen() || room->OpenTimer().IsActive()) {
        return false;
    }
    const auto& config = room->Config();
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
