#pragma once
// Builds the rewards' scene objects: the reward accrual over the loaded world and the double-profit
// bonus put into the global profit bonus.

namespace Engine {
class Runtime;
}
namespace Game::Core::World {
class WorldState;
}

namespace Game::Purchasing {

class Purchases;
namespace Reward {
class RewardAccrual;
}

struct RewardsScene {
    Reward::RewardAccrual* Accrual = nullptr;
};

// The state is loaded when the game scene is built.
RewardsScene BuildRewards(Engine::Runtime& runtime, Core::World::WorldState& world, Purchases& purchases);

} // namespace Game::Purchasing
