/*
 * Takes visitors to random free pieces and moves them on until their visit target is met. Both
 * entry calls go through Accept, which picks a piece, places the visitor, draws its target and
 * counts it. Each finished use comes back through OnPieceLeft, which finds another piece or
 * uncounts the visitor and fires VisitorLeft. The count therefore follows entering and leaving the
 * content, not moves between pieces.
 */
#include "prison_world/Rooms/Content/StandartRoomContent.h"

#include "framework/Extensions/ListExtension.h"
#include "framework/Extensions/Vector2.h"
#include "movement/Interactable/Common/InteractionPlace.h"
#include "movement/Visitors/Visitor.h"
#include "prison_world/Rooms/Content/RoomContentEntitie.h"

#include <algorithm>

namespace Game::GameWorld::Rooms::Content {

bool StandartRoomContent::IsFree() const {
    // The count caps entry even when a piece is idle: with open pieces of 1 and 2 places the
    // capacity is 3, and at 3 visitors the content is not free.
    if (VisitorCount() >= PlaceCount()) {
        return false;
    }
    return std::any_of(_interactionPlaces.begin(), _interactionPlaces.end(),
                       [](const RoomContentEntitie* piece) {
                           return piece->IsOpen() && piece->InteractionPlace() != nullptr &&
                                  !piece->InteractionPlace()->IsBusy();
                       });
}

// Random among the free pieces: the pieces are shuffled and the first open, idle one wins.
RoomContentEntitie* StandartRoomContent::FindFreePiece() {
    if (!IsFree()) {
        return nullptr;
    }
    // Reorders the member list itself, so no code may rely on the order of the pieces.
    Vorn::Common::Extensions::ListExtension::Shuffle(_interactionPlaces);
    for (RoomContentEntitie* piece : _interactionPlaces) {
        if (piece->IsOpen() && piece->InteractionPlace() != nullptr && !piece->InteractionPlace()->IsBusy()) {
            return piece;
        }
    }
    return nullptr;
}

bool StandartRoomContent::Accept(Visitor& visitor, bool load) {
    RoomContentEntitie* piece = FindFreePiece();
    if (piece == nullptr) {
        return false;
    }
    Interactable::Common::InteractionPlace& place = *piece->InteractionPlace();
    // The place must take the visitor before anything is drawn or counted, so a refusal leaves the
    // target and the count as they were.
    if (!(load ? place.TryLoadVisitor(visitor) : place.TryAddVisitor(visitor))) {
        return false;
    }
    // A loaded visitor gets a newly drawn target too, just like one that walks in.
    const int target = Vorn::Common::Extensions::Extension::GetRandom(
        Vorn::Vector2Int{_countPlacesToVisitMin, _countPlacesToVisitMax});
    visitor.Info().RoomContentPoints.SetCountVisitsTarget(target, 0);
    SetVisitorCount(VisitorCount() + 1);
    return true;
}

bool StandartRoomContent::TryAddVisitor(Visitor& visitor) {
    return Accept(visitor, false);
}

bool StandartRoomContent::TryLoadVisitor(Visitor& visitor) {
    return Accept(visitor, true);
}

bool StandartRoomContent::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (VisitorCount() == 0) {
        return false;
    }
    Vorn::Common::Extensions::ListExtension::Shuffle(_interactionPlaces);
    for (RoomContentEntitie* piece : _interactionPlaces) {
        if (piece->IsOpen() && piece->InteractionPlace() != nullptr &&
            piece->InteractionPlace()->TryGetVisitor(visitor)) {
            // Only the count changes here; VisitorLeft is not fired, because the caller receives
            // the visitor directly.
            SetVisitorCount(VisitorCount() - 1);
            return true;
        }
    }
    return false;
}

// A visitor finished with a piece: on to the next free piece, or back to the room.
void StandartRoomContent::OnPieceLeft(Visitor& visitor) {
    auto& points = visitor.Info().RoomContentPoints;
    points.Add();
    if (!points.IsCompleted()) {
        // The visitor is still counted during this search, so with 3 places and 3 visitors IsFree
        // is false and it goes back to the room. When it does move on, the count needs no change.
        RoomContentEntitie* piece = FindFreePiece();
        if (piece != nullptr && piece->InteractionPlace()->TryAddVisitor(visitor)) {
            return;
        }
    }
    SetVisitorCount(VisitorCount() - 1);
    FireVisitorLeft(visitor);
}

} // namespace Game::GameWorld::Rooms::Content
