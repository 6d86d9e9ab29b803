#pragma once
// PieceRoomContent: what the contents that send visitors to their pieces share: the capacity (the
// sum of the bought pieces' place counts) and a hand on each piece's VisitorLeft (OnPieceLeft), both
// made anew by Init and dropped when the content goes.

#include "prison_world/Rooms/Content/InteractionPlaceCounter.h"
#include "prison_world/Rooms/Content/RoomContent.h"

#include <memory>

namespace Game::GameWorld::Rooms::Content {

class PieceRoomContent : public RoomContent {
public:
    void Init(Core::World::Rooms::RoomContentState& state) override;
    int GetFreePlacesCount() const override;
    int PlaceCount() const override { return _placeCounter != nullptr ? _placeCounter->Value() : 0; }

protected:
    // A visitor finished with one of the pieces.
    virtual void OnPieceLeft(Visitor& visitor) = 0;
    void OnDestroy() override;

private:
    void PieceLeft(Visitor& visitor) { OnPieceLeft(visitor); }
    void StopListening();

    std::unique_ptr<InteractionPlaceCounter> _placeCounter;
    Vorn::ScopedConnection _counterChanged;
    bool _listening = false;
};

} // namespace Game::GameWorld::Rooms::Content
