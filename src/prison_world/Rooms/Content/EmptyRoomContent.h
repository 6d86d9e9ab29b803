/*
 * Refuses every visitor and reports zero places, while Init still hands the pieces their improved
 * states through InitPieces so that they can follow their open state.
 */
#pragma once
// EmptyRoomContent: furniture nobody uses; its pieces still open when bought.

#include "prison_world/Rooms/Content/RoomContent.h"

namespace Game::GameWorld::Rooms::Content {

class EmptyRoomContent final : public RoomContent {
public:
    void Init(Core::World::Rooms::RoomContentState& state) override { InitPieces(state); }
    bool IsFree() const override { return false; }
    int GetFreePlacesCount() const override { return 0; }
    int PlaceCount() const override { return 0; }
    bool TryAddVisitor(Visitor&) override { return false; }
    bool TryLoadVisitor(Visitor&) override { return false; }
    bool TryGetVisitor(Visitor*& visitor) override {
        // Cleared so that the caller is not left with a stale pointer beside the false result.
        visitor = nullptr;
        return false;
    }
};

} // namespace Game::GameWorld::Rooms::Content
