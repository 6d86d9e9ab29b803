#include "rewards/RewardsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "prison_world/Handlers/TemporaryMoneyBonusHandler.h"
#include "rewards/Purchases.h"
#include "rewards/Reward/RewardAccrual.h"

namespace Game::Purchasing {

namespace {
// The game scene is only built once the state is loaded.
class LoadedGame final : public Engine::Behaviour, public Handlers::ILoadedGame {
public:
    bool IsLoaded() const override { return true; }
    Vorn::Sink<>& Loaded() override { return _loaded; }

private:
    Vorn::Event<> _loaded;
};
} // namespace

RewardsScene BuildRewards(Engine::Runtime& runtime, Core::World::WorldState& world, Purchases& purchases) {
    RewardsScene scene;
    Engine::GameObject& root = runtime.CreateObject("Rewards");
    Bonuses::TemporaryMoneyBonus& doubleProfit = purchases.AdsBonuses().TemporaryMoneyBonus();
    scene.Accrual = &root.AddComponent<Reward::RewardAccrual>();
    scene.Accrual->Setup(&world, &doubleProfit);
    auto& loaded = root.AddComponent<LoadedGame>();
    auto& handler = root.AddComponent<Handlers::TemporaryMoneyBonusHandler>();
    handler.Setup(&loaded, &doubleProfit.MoneyBonus());
    return scene;
}

} // namespace Game::Purchasing
