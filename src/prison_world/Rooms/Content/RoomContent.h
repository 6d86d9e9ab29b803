#pragma once
// RoomContent: a room's furniture as one place. It decides how many visitors the room takes into its
// furniture, sends each entering visitor to a random free piece and hands it back to the room
// (VisitorLeft) when it is done. The kinds: StandartRoomContent, WaitRoomContent, EmptyRoomContent.
//
// VisitorCount is mirrored into the content's state object on every change.

#include "engine/core/Behaviour.h"
#include "movement/Delegates/VisitorDelegates.h"

#include <vector>

namespace Game::Core::World::Rooms {
class RoomContentState;
}

namespace Game::GameWorld::Rooms::Content {

class RoomContentEntitie;
using Visitor = Visitors::Common::Visitor;

class RoomContent : public Engine::Behaviour {
public:
    void SetPieces(std::vector<RoomContentEntitie*> pieces) { _interactionPlaces = std::move(pieces); }
    const std::vector<RoomContentEntitie*>& Pieces() const { return _interactionPlaces; }

    Vorn::Sink<>& VisitorCountValueChanged() { return _visitorCountChanged; }
    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    Delegates::VisitorSink& VisitorLeft() { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() { return _visitorTakenAway; } // never fired
    Vorn::Sink<int>& PlaceCountValueChanged() { return _placeCountChanged; }
    bool IsBusy() const { return false; } // nothing makes a content busy
    int VisitorCount() const { return _visitorCount; }

    // The state must outlive the content.
    virtual void Init(Core::World::Rooms::RoomContentState& state) = 0;
    virtual bool IsFree() const = 0;
    virtual int GetFreePlacesCount() const = 0;
    virtual int PlaceCount() const = 0;
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    virtual bool TryLoadVisitor(Visitor& visitor) = 0;
    virtual bool TryGetVisitor(Visitor*& visitor) = 0;

protected:
    void SetVisitorCount(int count);
    // Gives each piece its improved state (pieces without one stay closed, logged).
    void InitPieces(Core::World::Rooms::RoomContentState& state);
    void FireVisitorLeft(Visitor& visitor) { _visitorLeft.Invoke(visitor); }
    void FirePlaceCount(int count) { _placeCountChanged.Invoke(count); }

    std::vector<RoomContentEntitie*> _interactionPlaces;
    Core::World::Rooms::RoomContentState* _state = nullptr;

private:
    Vorn::Event<> _visitorCountChanged;
    Vorn::Event<bool> _busyChanged;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    Vorn::Event<int> _placeCountChanged;
    int _visitorCount = 0;
};

} // namespace Game::GameWorld::Rooms::Content
