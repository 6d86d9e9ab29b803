/*
 * Raises the world's money to a minimum, using the shared world when given none and doing nothing
 * if that is missing too.
 */
#include "tutorial/Parts/MoneyTopUp.h"

#include "engine/core/GameObject.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Shared/GameCurrency.h"

namespace Game::Tutorial {

void TopUpMoney(Core::World::WorldState* world, double amount) {
    if (world == nullptr) {
        world = Core::World::WorldState::Instance();
    }
    if (world == nullptr) {
        return;
    }
    auto& money = world->Currency().Money();
    // Strictly below: 100 against 150 calls Set(150), while exactly 150 makes no call.
    if (money.Value() < amount) {
        money.Set(amount);
    }
}

} // namespace Game::Tutorial
