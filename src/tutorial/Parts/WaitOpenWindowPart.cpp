/*
 * Locks a window while it opens and ends the part once it is open. StartTutorial listens for both
 * signals: the start of the opening leads to Hold, its end to Done, which puts the old lock back
 * and finishes the part. Update calls Done as well when the opening does not start in time.
 */
#include "tutorial/Parts/WaitOpenWindowPart.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Game::Tutorial {

void WaitOpenWindowPart::StartTutorial() {
    _waited = 0;
    _opening = GetWindow()->Opening().Subscribe([this](UI::Windows::Window&) { Hold(); });
    _opened = GetWindow()->Opened().Subscribe([this](UI::Windows::Window&) { Done(); });
    // An opening already under way need not signal its start again, so the hold is taken here.
    if (GetWindow()->State() == UI::Windows::StateWindow::Opening) {
        Hold();
    }
}

void WaitOpenWindowPart::Hold() {
    // Only the first call saves the lock; a second would read back the true set below, and Done
    // would then leave an unlocked window locked.
    if (!_holding) {
        _holding = true;
        _wasLocked = GetWindow()->IsLocked();
    }
    GetWindow()->SetLocked(true);
}

void WaitOpenWindowPart::Done() {
    _opening.Disconnect();
    _opened.Disconnect();
    if (_holding) {
        _holding = false;
        GetWindow()->SetLocked(_wasLocked); // the next part pins it again if it is to stay
    }
    FinishTutorial();
}

void WaitOpenWindowPart::Update() {
    // Time spent opening is not counted, so a long animation cannot run into the limit.
    if (!IsRunning() || GetWindow() == nullptr || GetWindow()->State() == UI::Windows::StateWindow::Opening) {
        return;
    }
    _waited += Engine::Time::UnscaledDeltaTime();
    if (_waited >= WaitTime) {
        Engine::Log::Warning("[Tutorial] {} '{}': {} did not start opening within {} s; the part ends",
                             KindName(), Name(), WindowId(), WaitTime);
        Done();
    }
}

void WaitOpenWindowPart::OnDestroy() {
    _opening.Disconnect();
    _opened.Disconnect();
}

} // namespace Game::Tutorial
