/*
 * Asks for a rating when a watched room's opening timer starts. Init picks the rooms,
 * OnTimerStarted applies the time limit and joins the queue, and the queue calls back TryMakeOffer
 * and Open. Once the window reports a rating, the room subscriptions are dropped. Setup must run
 * before Init and OnEnable, which read what it stores.
 */
#include "rewards/Offers/RateGameObserver.h"

#include "engine/log/Log.h"
#include "rewards/Offers/OfferQueue.h"
#include "rewards/Windows/RateGameWindow.h"
#include "world_state/Rooms/RoomStateCollection.h"

namespace Game::Purchasing::Offers {

void RateGameObserver::Setup(UI::Windows::RateGameWindow* window,
                             Core::World::Rooms::RoomStateCollection* rooms, std::vector<int> targetRooms,
                             Common::OfferQueue* queue, std::function<bool()> isGameRated,
                             std::function<void()> onGameRated) {
    _rateGameWindow = window;
    _rooms = rooms;
    _targetRooms = std::move(targetRooms);
    _queue = queue;
    _isGameRated = std::move(isGameRated);
    _onGameRated = std::move(onGameRated);
}

void RateGameObserver::Init() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    if (IsRated() || _rooms == nullptr) {
        return;
    }
    for (int id : _targetRooms) {
        Core::World::Rooms::RoomState* room = _rooms->GetItem(id);
        if (room == nullptr) {
            Engine::Log::Warning("[RateGame] Target room {} does not exist; it is skipped", id);
            continue;
        }
        // A room already open or being built is not watched.
        if (room->IsOpen() || room->OpenTimer().IsActive()) {
            continue;
        }
        _timerStarted.push_back(room->OpenTimer().Started().Subscribe([this] { OnTimerStarted(); }));
    }
    // The first prompt can come 10 s after start.
    _lastQuery = Engine::Clock::UtcNow().AddSeconds(-(DifferenceBetweenQuery - FirstQueryAfter));
}

void RateGameObserver::OnEnable() {
    if (_rateGameWindow != nullptr) {
        _rated = _rateGameWindow->Rated().Subscribe([this] {
            if (_onGameRated) {
                _onGameRated(); // saved with the game: the prompt never comes again
            }
            _timerStarted.clear();
        });
    }
}

// Only the rating handler is cut here; the room timers stay connected while disabled.
void RateGameObserver::OnDisable() {
    _rated.Disconnect();
}

void RateGameObserver::OnDestroy() {
    _timerStarted.clear();
    _windowClosed.Disconnect();
}

void RateGameObserver::OnTimerStarted() {
    const Engine::DateTime now = Engine::Clock::UtcNow();
    // Init put _lastQuery 1,190 s before start, so a room begun at 5 s measures 1,195 s and is
    // ignored, while one at 10 s reaches 1,200 s and passes.
    if (Engine::Clock::SecondsBetween(_lastQuery, now) < DifferenceBetweenQuery || IsRated()) {
        return;
    }
    // _pending must be tested before TryMakeOffer, which clears it on failure and would lose the
    // mark of a prompt still queued.
    if (_pending || _windowClosed.IsConnected() || !TryMakeOffer()) {
        return; // the prompt is still showing or waiting its turn
    }
    // The interval is spent on asking: a prompt the queue later drops still uses up its 1,200 s.
    _lastQuery = now;
    if (_queue != nullptr) {
        // Set before Add, which may call Open at once; Open clears the flag, and setting it
        // afterwards would block later prompts.
        _pending = true; // waits there while another prompt shows
        _queue->Add(this);
    } else {
        Open();
    }
}

bool RateGameObserver::TryMakeOffer() {
    const bool can = _rateGameWindow != nullptr && !IsRated() &&
                     _rateGameWindow->State() == Game::UI::Windows::StateWindow::Close;
    if (!can) {
        _pending = false; // the queue drops it
    }
    return can;
}

void RateGameObserver::Open() {
    _pending = false;
    if (_rateGameWindow == nullptr) {
        _closed.Invoke();
        return;
    }
    // This connection also tells OnTimerStarted that the window is showing, so it must be cut on
    // close.
    _windowClosed = _rateGameWindow->Closed().Subscribe([this](Game::UI::Windows::Window&) {
        _windowClosed.Disconnect();
        _closed.Invoke();
    });
    _rateGameWindow->Open();
}

} // namespace Game::Purchasing::Offers
