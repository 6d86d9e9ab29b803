#pragma once
// RoomOpener: the room as a building site until it is bought and built. While the room's state is
// closed the construction node and the timer display show, the display holding the state's building
// timer (the countdown after buying); once it opens the room's own content node shows instead.
//
// Supports: nodes left unset (the room's look may follow the state itself), a room already open at
// start (nothing is followed), the room destroyed while still closed, a room bound to its state after
// the opener's first frame (it binds when the room does: a scene stepped before its start-up steps).
// Does not support: a room that closes again (rooms never do).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Engine {
class GameObject;
}
namespace Vorn::Time::Timer {
class TimerDisplay;
}
namespace Game::GameWorld::Rooms {
class Room;
}
namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::GameWorld::Rooms::Common {

class RoomOpener final : public Engine::Behaviour {
public:
    // Scene data, set before the object starts.
    void Setup(Room* room, Vorn::Time::Timer::TimerDisplay* timerDisplay, Engine::GameObject* roomContent,
               Engine::GameObject* construction) {
        _room = room;
        _timerDisplay = timerDisplay;
        _roomContent = roomContent;
        _construction = construction;
    }
    Room* GetRoom() const { return _room; }
    Vorn::Time::Timer::TimerDisplay* GetTimerDisplay() const { return _timerDisplay; }
    // True while the room is shown as a building site.
    bool IsConstruction() const { return _isConstruction; }

protected:
    // Rooms are bound to their states during the start-up steps: the opener binds on its first frame,
    // or when its room is bound if that comes later.
    void Start() override;
    void OnDestroy() override {
        _bound.Disconnect();
        _openChanged.Disconnect();
    }

private:
    void Bind(Core::World::Rooms::RoomState& state);
    void Show(bool isOpen);

    Room* _room = nullptr;
    Vorn::Time::Timer::TimerDisplay* _timerDisplay = nullptr;
    Engine::GameObject* _roomContent = nullptr;
    Engine::GameObject* _construction = nullptr;
    bool _isConstruction = false;
    Vorn::ScopedConnection _bound;
    Vorn::ScopedConnection _openChanged;
};

} // namespace Game::GameWorld::Rooms::Common
