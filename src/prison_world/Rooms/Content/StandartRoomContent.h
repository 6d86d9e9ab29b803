#pragma once
// StandartRoomContent: each visitor uses a few random free pieces in turn (the designers' visit range,
// 1 to 3 by default), then is handed back to the room. Capacity is the sum of the bought pieces' place
// counts. A visitor that finds no free piece to walk on to leaves the content.

#include "prison_world/Rooms/Content/InteractionPlaceCounter.h"
#include "prison_world/Rooms/Content/RoomContent.h"

#include <memory>

namespace Game::GameWorld::Rooms::Content {

class StandartRoomContent final : public RoomContent {
public:
    void SetCountPlacesToVisit(int min, int max) {
        _countPlacesToVisitMin = min;
        _countPlacesToVisitMax = max;
    }

    void Init(Core::World::Rooms::RoomContentState& state) override;
    bool IsFree() const override;
    int GetFreePlacesCount() const override;
    int PlaceCount() const override { return _placeCounter != nullptr ? _placeCounter->Value() : 0; }
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;

protected:
    void OnDestroy() override;

private:
    RoomContentEntitie* FindFreePiece();
    bool Accept(Visitor& visitor, bool load);
    void OnPlaceLeft(Visitor& visitor);
    void Disconnect();

    int _countPlacesToVisitMin = 1;
    int _countPlacesToVisitMax = 3;
    std::unique_ptr<InteractionPlaceCounter> _placeCounter;
    Vorn::ScopedConnection _counterChanged;
    bool _listening = false;
};

} // namespace Game::GameWorld::Rooms::Content
