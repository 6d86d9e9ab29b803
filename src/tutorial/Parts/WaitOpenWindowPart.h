#pragma once
// WaitOpenWindowPart: waits until a window has opened (its opening animation done); skipped when it
// is open already.

#include "tutorial/Parts/WindowPart.h"

namespace Game::Tutorial {

class WaitOpenWindowPart final : public WindowPart {
public:
    bool IsCompleted() override { return GetWindow()->State() == UI::Windows::StateWindow::Open; }
    void StartTutorial() override {
        _opened = GetWindow()->Opened().Subscribe([this](UI::Windows::Window&) {
            _opened.Disconnect();
            FinishTutorial();
        });
    }
    const char* KindName() const override { return "WaitOpenWindowPart"; }

protected:
    void OnDestroy() override { _opened.Disconnect(); }

private:
    Vorn::ScopedConnection _opened;
};

} // namespace Game::Tutorial
