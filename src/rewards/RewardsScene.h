#pragma once
// Builds the rewards' scene objects: the reward accrual over the loaded world, the double-profit
// bonus put into the global profit bonus, and (with a HUD) the money bonus and double-profit windows
// with their HUD buttons.

#include <functional>

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine
namespace Game::Core::World {
class WorldState;
}
namespace Vorn::Initialization {
class Initializer;
}

namespace Game::Handlers {
class ILoadedGame;
}

namespace Game::Purchasing {

class Purchases;
namespace Reward {
class RewardAccrual;
}
namespace UI::Windows {
class MoneyBonusOfferChecker;
class MoneyBonusWindow;
class TemporaryMoneyBonusDisplay;
class TemporaryMoneyBonusWindow;
} // namespace UI::Windows

struct RewardsScene {
    Reward::RewardAccrual* Accrual = nullptr;
    UI::Windows::MoneyBonusWindow* MoneyBonusWindow = nullptr;
    UI::Windows::MoneyBonusOfferChecker* MoneyBonusChecker = nullptr;
    UI::Windows::TemporaryMoneyBonusWindow* DoubleProfitWindow = nullptr;
    UI::Windows::TemporaryMoneyBonusDisplay* DoubleProfitDisplay = nullptr;
};

// The state is loaded when the game scene is built. hudRoot null: no windows. requestSave asks the
// autosave for a save now. game: the state root the double-profit handler waits on (null: the state is
// taken as loaded). With an initializer the side button's start-up step is its entry; without one it
// runs here.
RewardsScene BuildRewards(Engine::Runtime& runtime, Core::World::WorldState& world, Purchases& purchases,
                          Engine::GameObject* hudRoot = nullptr, std::function<void()> requestSave = {},
                          Handlers::ILoadedGame* game = nullptr,
                          Vorn::Initialization::Initializer* initializer = nullptr);

} // namespace Game::Purchasing
