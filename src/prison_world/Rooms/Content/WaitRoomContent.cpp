/*
 * Keeps visitors circulating between the pieces and the wait spots. A visitor leaving either one
 * comes back through SendToSpot, which tries both kinds of place in a random order. The count
 * rises only on entry or load and falls only in TryGetVisitor. Init wires the two sources of
 * departures: the base class listens to the pieces, and _waitLeft to the wait spots.
 */
#include "prison_world/Rooms/Content/WaitRoomContent.h"

#include "engine/random/Random.h"
#include "framework/Extensions/ListExtension.h"
#include "movement/Interactable/Common/InteractionPlace.h"
#include "movement/Interactable/Common/InteractionPointGroup.h"
#include "movement/Visitors/Visitor.h"
#include "prison_world/Rooms/Content/RoomContentEntitie.h"

#include <algorithm>

namespace Game::GameWorld::Rooms::Content {

void WaitRoomContent::Init(Core::World::Rooms::RoomContentState& state) {
    // Cut first, so that no wait spot departure reaches SendToSpot while a repeated Init sets up
    // the pieces.
    _waitLeft.Disconnect();
    PieceRoomContent::Init(state);
    if (_waitPlace != nullptr) {
        _waitPlace->Init();
        _waitLeft = _waitPlace->VisitorLeft().Subscribe([this](Visitor& visitor) { SendToSpot(visitor); });
    }
}

void WaitRoomContent::OnDestroy() {
    _waitLeft.Disconnect();
    PieceRoomContent::OnDestroy();
}

// Random among the free pieces other than the one the visitor used last; the choice is remembered.
RoomContentEntitie* WaitRoomContent::FindFreePiece(Visitor& visitor) {
    Vorn::Common::Extensions::ListExtension::Shuffle(_interactionPlaces);
    for (RoomContentEntitie* piece : _interactionPlaces) {
        // With pieces 4 and 7 free and a last id of 4, only 7 can be chosen; if 4 alone is free,
        // the result is null and the wait spots are left.
        if (piece->IsOpen() && piece->InteractionPlace() != nullptr && !piece->InteractionPlace()->IsBusy() &&
            piece->Id() != visitor.Info().LastContentId) {
            // Written before the place has accepted the visitor, so the id stands even if
            // TryAddVisitor then refuses.
            visitor.Info().LastContentId = piece->Id();
            return piece;
        }
    }
    return nullptr;
}

bool WaitRoomContent::ToPiece(Visitor& visitor) {
    RoomContentEntitie* piece = FindFreePiece(visitor);
    return piece != nullptr && piece->InteractionPlace()->TryAddVisitor(visitor);
}

bool WaitRoomContent::ToWaitPlace(Visitor& visitor) {
    return _waitPlace != nullptr && _waitPlace->TryAddVisitor(visitor);
}

// Half the time the wait spots first, else a piece first; a visitor neither takes stands where it is.
bool WaitRoomContent::SendToSpot(Visitor& visitor) {
    const int r = Engine::Random::Game().Range(0, 1000);
    // A draw of 501 tries the wait spots first, a draw of 500 a piece. The second choice is tried
    // only when the first refuses, so a visitor is not placed twice.
    if (r > 500) {
        return ToWaitPlace(visitor) || ToPiece(visitor);
    }
    return ToPiece(visitor) || ToWaitPlace(visitor);
}

bool WaitRoomContent::TryAddVisitor(Visitor& visitor) {
    // A refusal matters only on entry; for a visitor already inside, OnPieceLeft and the _waitLeft
    // handler ignore the result and it stays counted.
    if (!SendToSpot(visitor)) {
        return false;
    }
    SetVisitorCount(VisitorCount() + 1);
    return true;
}

bool WaitRoomContent::TryLoadVisitor(Visitor& visitor) {
    RoomContentEntitie* piece = FindFreePiece(visitor);
    // Loading makes no random draw for the kind of place: a piece comes first, and the wait spots
    // are asked only if that fails.
    const bool loaded = (piece != nullptr && piece->InteractionPlace()->TryLoadVisitor(visitor)) ||
                        (_waitPlace != nullptr && _waitPlace->TryLoadVisitor(visitor));
    if (loaded) {
        SetVisitorCount(VisitorCount() + 1);
    }
    return loaded;
}

bool WaitRoomContent::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (VisitorCount() == 0) {
        return false;
    }
    Vorn::Common::Extensions::ListExtension::Shuffle(_interactionPlaces);
    bool found = false;
    for (RoomContentEntitie* piece : _interactionPlaces) {
        if (piece->IsOpen() && piece->InteractionPlace() != nullptr &&
            piece->InteractionPlace()->TryGetVisitor(visitor)) {
            found = true;
            break;
        }
    }
    // The wait spots are asked only when no open piece gave up a visitor, and the count drops only
    // on a find.
    if (!found && _waitPlace != nullptr) {
        found = _waitPlace->TryGetVisitor(visitor);
    }
    if (found) {
        SetVisitorCount(VisitorCount() - 1);
    }
    return found;
}

} // namespace Game::GameWorld::Rooms::Content
