/*
 * Hands the money bonus to the global bonuses as a profit booster, from Start or from the first
 * Loaded event after it.
 */
#include "prison_world/Handlers/TemporaryMoneyBonusHandler.h"

#include "engine/log/Log.h"
#include "world_state/Core/GlobalBonuses.h"

namespace Game::Handlers {

void TemporaryMoneyBonusHandler::Start() {
    if (_gameInfo == nullptr || _moneyBonus == nullptr) {
        Engine::Log::Error("[Handlers] The temporary money bonus handler has no game or no bonus");
        return;
    }
    if (_gameInfo->IsLoaded()) {
        Dispatch();
        return;
    }
    // Disconnecting before the dispatch keeps a later Loaded event from adding the same booster
    // again.
    _loaded = _gameInfo->Loaded().Subscribe([this] {
        _loaded.Disconnect();
        Dispatch();
    });
}

void TemporaryMoneyBonusHandler::Dispatch() {
    // Looked up at dispatch, so the registered instance need not exist at Start when loading is
    // still pending.
    Core::GlobalBonuses* bonuses = _bonuses != nullptr ? _bonuses : Core::GlobalBonuses::Instance();
    if (bonuses == nullptr) {
        Engine::Log::Error("[Handlers] There are no global bonuses to put the temporary money bonus into");
        return;
    }
    bonuses->MultiplyBoosterDispatch(*_moneyBonus, Core::BonusType::Profit);
    _isDispatched = true;
}

} // namespace Game::Handlers
