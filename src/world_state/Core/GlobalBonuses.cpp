#include "world_state/Core/GlobalBonuses.h"

#include "world_state/Core/WorldState.h"

namespace Game::Core {

GlobalBonuses::GlobalBonuses(World::WorldState& world) {
    SetInstance(this);
    Dispatch(world);
}

GlobalBonuses::~GlobalBonuses() {
    // Leave the profit's group if the world is still there (the world may go first at shutdown).
    if (_world != nullptr && World::WorldState::Instance() == _world) {
        _world->Business().Prison().PrisonersProfit().TotalProfitBoosters().MultiplyBoosterGroup().Remove(
            _profitBonus);
    }
}

void GlobalBonuses::Dispatch(World::WorldState& world) {
    _world = &world;
    world.Business().Prison().PrisonersProfit().TotalProfitBoosters().MultiplyBoosterGroup().Add(
        _profitBonus);
}

void GlobalBonuses::FoldingBoosterDispatch(Vorn::Boosters::Common::IBooster& booster, BonusType type) {
    if (type == BonusType::Profit) {
        _profitBonus.FoldingBoosterGroup().Add(booster);
    }
}

void GlobalBonuses::MultiplyBoosterDispatch(Vorn::Boosters::Common::IBooster& booster, BonusType type) {
    if (type == BonusType::Profit) {
        _profitBonus.MultiplyBoosterGroup().Remove(booster); // a booster counts once, however often it comes
        _profitBonus.MultiplyBoosterGroup().Add(booster);
    }
}

} // namespace Game::Core
