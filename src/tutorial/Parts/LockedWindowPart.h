#pragma once
// LockedWindowPart: pins a window open (or lets it close again): while locked, Close does nothing, so
// neither its close button nor the Back key takes it away; completes at once.

#include "tutorial/Parts/WindowPart.h"

namespace Game::Tutorial {

class LockedWindowPart final : public WindowPart {
public:
    void SetLocked(bool locked) { _isLocked = locked; }
    bool Locked() const { return _isLocked; }
    void StartTutorial() override {
        GetWindow()->SetLocked(_isLocked);
        FinishTutorial();
    }
    const char* KindName() const override { return "LockedWindowPart"; }

private:
    bool _isLocked = true;
};

} // namespace Game::Tutorial
