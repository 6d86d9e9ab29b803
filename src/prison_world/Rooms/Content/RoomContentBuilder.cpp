/*
 * Builds a room's content in two steps. First it puts a RoomContentEntitie on the scene object of
 * each piece's interaction place, then it adds the content component for the layout's kind and
 * gives it the pieces. The pieces stay closed and the content has no state until Init is called on
 * the returned reference.
 */
#include "prison_world/Rooms/Content/RoomContentBuilder.h"

#include "engine/core/GameObject.h"
#include "movement/Interactable/Common/InteractionPlace.h"
#include "movement/Level/LevelRoot.h"
#include "prison_world/Rooms/Content/EmptyRoomContent.h"
#include "prison_world/Rooms/Content/RoomContentEntitie.h"
#include "prison_world/Rooms/Content/StandartRoomContent.h"
#include "prison_world/Rooms/Content/WaitRoomContent.h"

namespace Game::GameWorld::Rooms::Content {

RoomContent& BuildRoomContent(Engine::GameObject& room, const Level::RoomLayout& layout,
                              const Level::RoomPlaces& places) {
    std::vector<RoomContentEntitie*> pieces;
    for (const Level::ContentPieceLayout& piece : layout.Content) {
        auto it = places.ContentPlaces.find(piece.Id);
        if (it == places.ContentPlaces.end() || it->second.empty()) {
            continue; // a piece with no place is only furniture to look at (a cell's bunk)
        }
        // Only the first place listed for a piece is bound; with three under one id, the other two
        // get no component here.
        Interactable::Common::InteractionPlace* place = it->second.front();
        auto& entitie = place->GetGameObject().AddComponent<RoomContentEntitie>();
        // Id and place must both be set before the piece's Init: the id finds the improved state,
        // and the place receives the interaction time and the open state.
        entitie.SetId(piece.Id);
        entitie.SetInteractionPlace(place);
        pieces.push_back(&entitie);
    }
    RoomContent* content = nullptr;
    switch (layout.ContentType) {
    case Level::ContentKind::Wait: {
        auto& wait = room.AddComponent<WaitRoomContent>();
        wait.SetWaitPlace(places.WaitSpots);
        content = &wait;
        break;
    }
    case Level::ContentKind::Empty:
        content = &room.AddComponent<EmptyRoomContent>();
        break;
    // Kinds other than Wait and Empty end up here, and the layout's visit range replaces the class
    // defaults.
    default: {
        auto& standard = room.AddComponent<StandartRoomContent>();
        standard.SetCountPlacesToVisit(layout.VisitMin, layout.VisitMax);
        content = &standard;
        break;
    }
    }
    content->SetPieces(std::move(pieces));
    return *content;
}

} // namespace Game::GameWorld::Rooms::Content
