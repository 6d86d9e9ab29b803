#pragma once
// StandartRoomContent: each visitor uses a few random free pieces in turn (the designers' visit range,
// 1 to 3 by default), then is handed back to the room. Capacity is the sum of the bought pieces' place
// counts. A visitor that finds no free piece to walk on to leaves the content.

#include "prison_world/Rooms/Content/PieceRoomContent.h"

namespace Game::GameWorld::Rooms::Content {

class StandartRoomContent final : public PieceRoomContent {
public:
    void SetCountPlacesToVisit(int min, int max) {
        _countPlacesToVisitMin = min;
        _countPlacesToVisitMax = max;
    }

    bool IsFree() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;

protected:
    void OnPieceLeft(Visitor& visitor) override;

private:
    RoomContentEntitie* FindFreePiece();
    bool Accept(Visitor& visitor, bool load);

    int _countPlacesToVisitMin = 1;
    int _countPlacesToVisitMax = 3;
};

} // namespace Game::GameWorld::Rooms::Content
