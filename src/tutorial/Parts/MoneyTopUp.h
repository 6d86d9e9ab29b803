#pragma once
// The buy steps make sure the player can pay: money below the amount is set to exactly the amount;
// money above it is left alone.

namespace Game::Core::World {
class WorldState;
}

namespace Game::Tutorial {

void TopUpMoney(Core::World::WorldState* world, double amount);

} // namespace Game::Tutorial
