#pragma once
// Whether the room a purchase requires is open. NoRoom (-1) requires none: correct at once. Otherwise
// the condition follows that room's state until it opens (rooms never close again). An id that names
// no room is logged and counts as no room required, so a configuration mistake never locks a purchase.
//
// Supports: CorrectChanged only on a change, Set again to watch another room, Clear. SetActive does
// nothing.

#include "framework/Conditions/ICondition.h"
#include "framework/Events/Event.h"

namespace Game::Core::World::Rooms {
class RoomState;
class RoomStateCollection;
} // namespace Game::Core::World::Rooms

namespace Game::Conditions {

class OpenRoomCondition final : public Vorn::Common::ICondition {
public:
    static constexpr int NoRoom = -1;

    explicit OpenRoomCondition(Core::World::Rooms::RoomStateCollection& rooms) : _rooms(rooms) {}

    Vorn::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    void SetActive(bool) override {}
    // The required room's state; null when none is required.
    Core::World::Rooms::RoomState* RoomState() const { return _roomState; }

    void Set(int targetRoomId);
    // Stops following a room that is still closed.
    void Clear();

private:
    void SetIsCorrect(bool isCorrect);

    Core::World::Rooms::RoomStateCollection& _rooms;
    Vorn::Event<bool> _correctChanged;
    bool _isCorrect = false;
    Core::World::Rooms::RoomState* _roomState = nullptr;
    Vorn::ScopedConnection _openChanged;
};

} // namespace Game::Conditions
