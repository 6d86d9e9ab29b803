#pragma once
// LockedRoomContentPart: locks (or unlocks) the cards of the room window's list: while locked no card
// can be picked (the content selection part unlocks its own target); completes at once.

#include "tutorial/Parts/WindowPart.h"

namespace Game::Tutorial {

class LockedRoomContentPart final : public WindowPart {
public:
    LockedRoomContentPart() { SetWindow("RoomWindow"); }
    void SetLocked(bool locked) { _isLocked = locked; }
    void Init(TutorialContext& context) override;
    void StartTutorial() override;
    const char* KindName() const override { return "LockedRoomContentPart"; }

private:
    bool _isLocked = true;
};

} // namespace Game::Tutorial
