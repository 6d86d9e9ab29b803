#pragma once
// TemporaryMoneyBonusHandler: puts the temporary money bonus into the multiplying part of the global
// profit bonus, once the game state is loaded (at once when it already is).
//
// The state root lives above this layer: the handler waits on it through ILoadedGame, and the bonus is
// any booster (the rewards' temporary money bonus).
// Does not support: taking the bonus out again (the global bonus keeps its boosters; their own active
// flag decides whether they count).

#include "engine/core/Behaviour.h"
#include "framework/Boosters/IBooster.h"
#include "framework/Events/Event.h"

namespace Game::Core {
class GlobalBonuses;
}

namespace Game::Handlers {

// The game state root as the handlers wait on it.
class ILoadedGame {
public:
    virtual ~ILoadedGame() = default;
    virtual bool IsLoaded() const = 0;
    virtual Vorn::Sink<>& Loaded() = 0;
};

class TemporaryMoneyBonusHandler final : public Engine::Behaviour {
public:
    // Scene data, set before the object starts. bonuses may be left null: the registered one is used.
    void Setup(ILoadedGame* game, Vorn::Boosters::Common::IBooster* moneyBonus,
               Core::GlobalBonuses* bonuses = nullptr) {
        _gameInfo = game;
        _moneyBonus = moneyBonus;
        _bonuses = bonuses;
    }
    bool IsDispatched() const { return _isDispatched; }

protected:
    void Start() override;
    void OnDestroy() override { _loaded.Disconnect(); }

private:
    void Dispatch();

    ILoadedGame* _gameInfo = nullptr;
    Vorn::Boosters::Common::IBooster* _moneyBonus = nullptr;
    Core::GlobalBonuses* _bonuses = nullptr;
    Vorn::ScopedConnection _loaded;
    bool _isDispatched = false;
};

} // namespace Game::Handlers
