/*
 * Holds the tutorial until the room window's unit list has loaded, then keeps the block panel on
 * for a timed coroutine before finishing the step.
 */
#include "tutorial/Parts/WaitLoadRoomContentPart.h"

#include "engine/core/GameObject.h"
#include "ui/Windows/Room/RoomContentDisplay.h"
#include "ui/Windows/Room/RoomWindow.h"

namespace Game::Tutorial {

void WaitLoadRoomContentPart::Init(TutorialContext& context) {
    WindowPart::Init(context);
    auto* room = dynamic_cast<UI::Windows::Room::RoomWindow*>(GetWindow());
    _roomContentDisplay = room != nullptr ? room->ContentTab().ContentDisplay() : nullptr;
    // The base Init has already reported a missing window, so only a window that exists but gives
    // no list is reported here.
    if (!IsTargetMissing() && _roomContentDisplay == nullptr) {
        MissingTarget(WindowId() + " has no list of units");
    }
}

void WaitLoadRoomContentPart::StartTutorial() {
    if (_roomContentDisplay->IsLoaded()) {
        Pause();
        return;
    }
    _loaded = _roomContentDisplay->Loaded().Subscribe([this] {
        _loaded.Disconnect();
        Pause();
    });
}

void WaitLoadRoomContentPart::Pause() {
    if (_blockPanel != nullptr) {
        _blockPanel->SetActive(true);
    }
    StartRoutine(Pausing());
}

Engine::Routine WaitLoadRoomContentPart::Pausing() {
    co_await Engine::WaitForSecondsRealtime{_pauseTime};
    if (_blockPanel != nullptr) {
        _blockPanel->SetActive(false);
    }
    FinishTutorial();
}

void WaitLoadRoomContentPart::OnDestroy() {
    _loaded.Disconnect();
    // Pausing switches the panel off at its normal end; a part destroyed while still running has
    // to do it here, or the panel would stay on.
    if (IsRunning() && _blockPanel != nullptr && !_blockPanel->IsDestroying()) {
        _blockPanel->SetActive(false);
    }
}

} // namespace Game::Tutorial
