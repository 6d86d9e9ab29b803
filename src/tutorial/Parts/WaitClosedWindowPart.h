#pragma once
// WaitClosedWindowPart: waits until a window has closed (its closing animation done); skipped when it
// is closed already.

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
    }
    const char* KindName() const override { return "WaitClosedWindowPart"; }

protected:
    void OnDestroy() override { _closed.Disconnect(); }

private:
    Vorn::ScopedConnection _closed;
};

} // namespace Game::Tutorial
