/*
 * Offers the money earned while the player was away. Open counts from the saved time, and the
 * pause event connected in Init counts from the start of the pause; both end in TryOpenFrom, which
 * decides whether the window opens. Setup must come before Init, which reads the pause source.
 */
#include "rewards/Offers/OfflineEarningsOffer.h"

#include "engine/time/Clock.h"
#include "framework/Update/PauseGame.h"
#include "prison_world/Managers/ManagerWork.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"
#include "world_state/Core/OfflineEarnings.h"

namespace Game::Purchasing::Offers {

void OfflineEarningsOffer::Setup(Game::UI::Windows::OfflineEarnings::OfflineEarningsWindow* window,
                                 Core::OfflineEarnings* offlineEarnings,
                                 const GameWorld::Managers::IMoneyProfitCalculator* calculator,
                                 Vorn::Update::PauseGame* pauseGame,
                                 std::function<std::int64_t()> savedFileTime,
                                 std::function<bool()> tutorialCompleted) {
    _offlineEarningsWindow = window;
    _offlineEarnings = offlineEarnings;
    _calculator = calculator;
    _pauseGame = pauseGame;
    _savedFileTime = std::move(savedFileTime);
    _tutorialCompleted = std::move(tutorialCompleted);
}

void OfflineEarningsOffer::Init() {
    if (_pauseGame != nullptr) {
        // A pause of 300 s that has just ended is counted from 300 s ago.
        _pauseEnded = _pauseGame->PauseEnded().Subscribe(
            [this](double seconds) { TryOpenFrom(Engine::Clock::UtcNow().AddSeconds(-seconds)); });
    }
}

void OfflineEarningsOffer::OnDestroy() {
    _pauseEnded.Disconnect();
    _windowClosed.Disconnect();
}

bool OfflineEarningsOffer::TryMakeOffer() {
    return _offlineEarnings != nullptr && !_offlineEarnings->IsReceived();
}

void OfflineEarningsOffer::Open() {
    if (_offlineEarnings != nullptr) {
        // Runs before the time away is checked, so it happens even when no window opens.
        _offlineEarnings->Receive();
    }
    const std::int64_t saved = _savedFileTime ? _savedFileTime() : 0;
    // An unset reader also gives 0. Closed is then raised at once, so a queue waiting on this
    // prompt can go on.
    if (saved != 0) {
        TryOpenFrom(Engine::Clock::ToUniversal(Engine::Clock::FromFileTime(saved)));
        return;
    }
    _closed.Invoke();
}

void OfflineEarningsOffer::TryOpenFrom(const Engine::DateTime& from) {
    if (_offlineEarningsWindow == nullptr || _offlineEarnings == nullptr) {
        _closed.Invoke();
        return;
    }
    if (_offlineEarningsWindow->State() != Game::UI::Windows::StateWindow::Close) {
        return; // already showing: this attempt is dropped, the offer waits for that window's close
    }
    // An unset tutorial reader counts as not completed, so nothing is shown.
    if (_tutorialCompleted && _tutorialCompleted()) {
        const double away = Engine::Clock::SecondsBetween(from, Engine::Clock::UtcNow());
        const long long seconds = _offlineEarnings->CountedSeconds(away);
        // The limit applies to the counted seconds, not the raw time away: 59 shows nothing, 60
        // gives one minute.
        if (seconds >= MinimumSeconds) {
            const double minutes = static_cast<double>(seconds) / 60.0;
            // The multiplier scales only the money: 600 counted seconds with a multiplier of 2 ask
            // for Calculate(20), while the window is told 10 minutes.
            const double reward = _calculator != nullptr
                                      ? _calculator->Calculate(_offlineEarnings->Multiplier() * minutes)
                                      : 0.0;
            // Connected before Open so that no close is missed, and cut on the first close so that
            // one showing raises Closed once.
            _windowClosed = _offlineEarningsWindow->Closed().Subscribe([this](Game::UI::Windows::Window&) {
                _windowClosed.Disconnect();
                _closed.Invoke();
            });
            _offlineEarningsWindow->Open(minutes, reward);
            return;
        }
    }
    _closed.Invoke();
}

} // namespace Game::Purchasing::Offers
