#pragma once
// RateGameObserver: offers the rate-the-game prompt when the player starts building one of the
// designers' target rooms: the first possible 10 s after start, then at most one per 1,200 s, never
// once the game is rated. The prompt goes through the start-prompt queue, so it waits for a prompt
// already showing instead of opening over it.
//
// The state root lives above this layer: whether the game is rated and the mark that it now is come
// in as a reader and a writer set by the scene builder.
// Supports: Init as a start-up step (subscribes to the closed, not building target rooms' opening
// timers), target ids without a room (skipped, logged), a prompt already open (the start is ignored).
// Does not support: target rooms added after start.

#include "engine/core/Behaviour.h"
#include "engine/time/Clock.h"
#include "framework/Initialization/Interfaces.h"
#include "rewards/Offers/IOfferMaker.h"

#include <functional>
#include <vector>

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}
namespace Game::Purchasing::UI::Windows {
class RateGameWindow;
}

namespace Game::Purchasing::Offers::Common {
class OfferQueue;
}

namespace Game::Purchasing::Offers {

class RateGameObserver final : public Engine::Behaviour,
                               public Common::IOfferMaker,
                               public Vorn::Initialization::IThreadInitiation {
public:
    static constexpr double DifferenceBetweenQuery = 1200.0; // seconds between two prompts
    static constexpr double FirstQueryAfter = 10.0;          // seconds after start

    // queue: the start-prompt queue the prompt joins (null: it opens at once).
    void Setup(UI::Windows::RateGameWindow* window, Core::World::Rooms::RoomStateCollection* rooms,
               std::vector<int> targetRooms, Common::OfferQueue* queue, std::function<bool()> isGameRated,
               std::function<void()> onGameRated);
    void Init() override;

    Vorn::Sink<>& Closed() override { return _closed; }
    bool TryMakeOffer() override;
    void Open() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTimerStarted();
    bool IsRated() const { return _isGameRated && _isGameRated(); }

    UI::Windows::RateGameWindow* _rateGameWindow = nullptr;
    Core::World::Rooms::RoomStateCollection* _rooms = nullptr;
    std::vector<int> _targetRooms;
    Common::OfferQueue* _queue = nullptr;
    std::function<bool()> _isGameRated;
    std::function<void()> _onGameRated;
    Engine::DateTime _lastQuery; // UTC
    bool _initialized = false;
    bool _pending = false; // in the queue, waiting for its turn
    Vorn::Event<> _closed;
    std::vector<Vorn::ScopedConnection> _timerStarted;
    Vorn::ScopedConnection _rated;
    Vorn::ScopedConnection _windowClosed;
};

} // namespace Game::Purchasing::Offers
