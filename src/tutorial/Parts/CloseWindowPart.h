#pragma once
// CloseWindowPart: closes a window (a locked one stays); completes at once.

#include "tutorial/Parts/WindowPart.h"

namespace Game::Tutorial {

class CloseWindowPart final : public WindowPart {
public:
    void StartTutorial() override {
        GetWindow()->Close();
        FinishTutorial();
    }
    const char* KindName() const override { return "CloseWindowPart"; }
};

} // namespace Game::Tutorial
