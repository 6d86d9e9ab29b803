#pragma once
// OfflineEarningsOffer: the start-up prompt of the offline earnings, and the same offer after every
// return from the background. Counted time = min(time away, the most that counts), whole seconds;
// at least 60 s and a finished tutorial are needed, otherwise nothing shows. The money is
// MoneyProfitCalculator(multiplier × minutes).
//
// The state root lives above this layer: the save time (a file time, 0 for a first start) and the
// tutorial flag come in as readers set by the scene builder.
// Supports: a window already open (the attempt is dropped without closing the offer).
// Does not support: stacking pauses while the window is open.

#include "engine/core/Behaviour.h"
#include "framework/Initialization/Interfaces.h"
#include "rewards/Offers/IOfferMaker.h"

#include <cstdint>
#include <functional>

namespace Engine {
class DateTime;
}
namespace Game::Core {
class OfflineEarnings;
}
namespace Game::GameWorld::Managers {
class IMoneyProfitCalculator;
}
namespace Game::UI::Windows::OfflineEarnings {
class OfflineEarningsWindow;
}
namespace Vorn::Update {
class PauseGame;
}

namespace Game::Purchasing::Offers {

class OfflineEarningsOffer final : public Engine::Behaviour,
                                   public Common::IOfferMaker,
                                   public Vorn::Initialization::IThreadInitiation {
public:
    static constexpr int MinimumSeconds = 60;

    void Setup(Game::UI::Windows::OfflineEarnings::OfflineEarningsWindow* window,
               Core::OfflineEarnings* offlineEarnings,
               const GameWorld::Managers::IMoneyProfitCalculator* calculator,
               Vorn::Update::PauseGame* pauseGame, std::function<std::int64_t()> savedFileTime,
               std::function<bool()> tutorialCompleted);
    void Init() override;

    Vorn::Sink<>& Closed() override { return _closed; }
    bool TryMakeOffer() override;
    void Open() override;
    // Shows the window for the time since `from` (a UTC instant) when it may.
    void TryOpenFrom(const Engine::DateTime& from);

protected:
    void OnDestroy() override;

private:
    Game::UI::Windows::OfflineEarnings::OfflineEarningsWindow* _offlineEarningsWindow = nullptr;
    Core::OfflineEarnings* _offlineEarnings = nullptr;
    const GameWorld::Managers::IMoneyProfitCalculator* _calculator = nullptr;
    Vorn::Update::PauseGame* _pauseGame = nullptr;
    std::function<std::int64_t()> _savedFileTime;
    std::function<bool()> _tutorialCompleted;
    Vorn::Event<> _closed;
    Vorn::ScopedConnection _pauseEnded;
    Vorn::ScopedConnection _windowClosed;
};

} // namespace Game::Purchasing::Offers
