#pragma once
// WaitOpenWindowPart: waits until a window has opened (its opening animation done); skipped when it
// is open already. While the window opens it is held (locked, as a LockedWindowPart would): the Back
// key pressed during the animation would otherwise take away the window the next parts pin and point
// into. A window that does not start opening within WaitTime (what was to open it is gone: its opener
// was closed under the player) is no longer coming: that is logged and the part ends, so the
// tutorial never waits for ever.

#include "tutorial/Parts/WindowPart.h"

namespace Game::Tutorial {

class WaitOpenWindowPart final : public WindowPart {
public:
    static constexpr double WaitTime = 3.0; // seconds

    bool IsCompleted() override { return GetWindow()->State() == UI::Windows::StateWindow::Open; }
    void StartTutorial() override;
    const char* KindName() const override { return "WaitOpenWindowPart"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Hold();
    void Done();

    Vorn::ScopedConnection _opening, _opened;
    bool _holding = false;
    bool _wasLocked = false;
    double _waited = 0; // seconds the window has not been opening
};

} // namespace Game::Tutorial
