#pragma once
// WaitRoomContent: visitors move between the pieces and the wait spots until they are taken out; it
// never hands a visitor back by itself, and never sends one to the piece it used last.

#include "prison_world/Rooms/Content/PieceRoomContent.h"

namespace Game::Interactable {
class InteractionPointGroup;
}

namespace Game::GameWorld::Rooms::Content {

class WaitRoomContent final : public PieceRoomContent {
public:
    void SetWaitPlace(Interactable::InteractionPointGroup* waitPlace) { _waitPlace = waitPlace; }

    void Init(Core::World::Rooms::RoomContentState& state) override;
    bool IsFree() const override { return true; }
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;

protected:
    void OnPieceLeft(Visitor& visitor) override { SendToSpot(visitor); }
    void OnDestroy() override;

private:
    RoomContentEntitie* FindFreePiece(Visitor& visitor);
    bool ToPiece(Visitor& visitor);
    bool ToWaitPlace(Visitor& visitor);
    bool SendToSpot(Visitor& visitor);

    Interactable::InteractionPointGroup* _waitPlace = nullptr;
    Vorn::ScopedConnection _waitLeft;
};

} // namespace Game::GameWorld::Rooms::Content
