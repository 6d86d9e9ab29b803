#pragma once
// WaitClosedWindowPart: waits until a window has closed (its closing animation done); skipped when it
// is closed already. Right after a part skipped for a missing target (the close button the hand was
// to point at), a window still open is closed here, logged: the block panel leaves a mouse player no
// other way to close it, and the tutorial must go on.

#include "engine/log/Log.h"
#include "tutorial/Parts/WindowPart.h"

namespace Game::Tutorial {

class WaitClosedWindowPart final : public WindowPart {
public:
    bool IsCompleted() override { return GetWindow()->State() == UI::Windows::StateWindow::Close; }
    void StartTutorial() override {
        _closed = GetWindow()->Closed().Subscribe([this](UI::Windows::Window&) {
            _closed.Disconnect();
            FinishTutorial();
        });
        if (IsAfterMissingTarget() && GetWindow()->State() == UI::Windows::StateWindow::Open) {
            Engine::Log::Warning("[Tutorial] {} '{}': the part before it was skipped; closing {} so the "
                                 "tutorial goes on",
                                 KindName(), Name(), WindowId());
            GetWindow()->Close();
        }
    }
    const char* KindName() const override { return "WaitClosedWindowPart"; }

protected:
    void OnDestroy() override { _closed.Disconnect(); }

private:
    Vorn::ScopedConnection _closed;
};

} // namespace Game::Tutorial
