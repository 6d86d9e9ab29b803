#pragma once
// SelectRoomContentPart: in the room window, the hand pulses on the card of the unit to buy; only that
// card can be picked (the others stay as the list lock left them) and the upgrade button is hidden
// until it is. Completes when the card is picked; skipped once the unit is bought.

#include "tutorial/Parts/RoomContentPart.h"

namespace Game::UI::Windows::Room {
class RoomContentItem;
}

namespace Game::Tutorial {

class SelectRoomContentPart final : public RoomContentPart {
public:
    void Init(TutorialContext& context) override;
    void StartTutorial() override;
    const char* KindName() const override { return "SelectRoomContentPart"; }

protected:
    void OnDestroy() override;

private:
    void Done();

    UI::Windows::Room::RoomContentItem* _targetRoomContentItem = nullptr;
    Vorn::ScopedConnection _selected;
};

} // namespace Game::Tutorial
