#pragma once
// WaitRoomContent: visitors move between the pieces and the wait spots until they are taken out; it
// never hands a visitor back by itself, and never sends one to the piece it used last.

#include "prison_world/Rooms/Content/InteractionPlaceCounter.h"
#include "prison_world/Rooms/Content/RoomContent.h"

#include <memory>

namespace Game::Interactable {
class InteractionPointGroup;
}

namespace Game::GameWorld::Rooms::Content {

class WaitRoomContent final : public RoomContent {
public:
    void SetWaitPlace(Interactable::InteractionPointGroup* waitPlace) { _waitPlace = waitPlace; }

    void Init(Core::World::Rooms::RoomContentState& state) override;
    bool IsFree() const override { return true; }
    int GetFreePlacesCount() const override;
    int PlaceCount() const override { return _placeCounter != nullptr ? _placeCounter->Value() : 0; }
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;

protected:
    void OnDestroy() override;

private:
    RoomContentEntitie* FindFreePiece(Visitor& visitor);
    bool ToPiece(Visitor& visitor);
    bool ToWaitPlace(Visitor& visitor);
    bool SendToSpot(Visitor& visitor);
    void OnLeft(Visitor& visitor) { SendToSpot(visitor); }
    void Disconnect();

    Interactable::InteractionPointGroup* _waitPlace = nullptr;
    std::unique_ptr<InteractionPlaceCounter> _placeCounter;
    Vorn::ScopedConnection _counterChanged;
    bool _listening = false;
};

} // namespace Game::GameWorld::Rooms::Content
