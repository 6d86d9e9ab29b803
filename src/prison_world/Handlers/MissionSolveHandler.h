#pragma once
// MissionSolveHandler: leads the player to where a mission can be done when the missions window asks
// (its button that goes to a mission's target). A room purchase selects the room; a service place
// purchase or upgrade selects that place in the room; a content purchase or upgrade selects that piece.
// Any other kind of mission, a mission without configuration, or a room id no room has: nothing.
//
// The missions window and the rooms' selectables live above this layer: the handler listens to
// IMissionSolving and reaches a room's selectable through IRoomSelectable, looked up by room id.
// Supports: listening only while enabled.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <functional>

namespace Game::Core::World::Missions::Data {
struct MissionConfig;
}
namespace Game::GameWorld {
class TotalRooms;
}

namespace Game::Handlers {

// The missions window's request to go to a mission's target (null: a mission without configuration).
class IMissionSolving {
public:
    virtual ~IMissionSolving() = default;
    virtual Vorn::Sink<const Core::World::Missions::Data::MissionConfig*>& Solved() = 0;
};

// What the handler asks of a room's selectable.
class IRoomSelectable {
public:
    virtual ~IRoomSelectable() = default;
    virtual void Select() = 0;
    virtual void SelectService(int servicePlaceId) = 0;
    virtual void SelectContent(int contentId) = 0;
};

class MissionSolveHandler final : public Engine::Behaviour {
public:
    using SelectableLookup = std::function<IRoomSelectable*(int roomId)>;

    // Scene data, set before the object is enabled.
    void Setup(IMissionSolving* missionsWindow, GameWorld::TotalRooms* building,
               SelectableLookup selectables) {
        _missionsWindow = missionsWindow;
        _building = building;
        _selectables = std::move(selectables);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { _solved.Disconnect(); }

private:
    void OnSolved(const Core::World::Missions::Data::MissionConfig* mission);

    IMissionSolving* _missionsWindow = nullptr;
    GameWorld::TotalRooms* _building = nullptr;
    SelectableLookup _selectables;
    Vorn::ScopedConnection _solved;
};

} // namespace Game::Handlers
