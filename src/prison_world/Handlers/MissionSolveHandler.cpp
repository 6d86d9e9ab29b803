/*
 * Turns a mission from the missions window into one call on a room's selectable. The mission's
 * room id finds the room in the building, the lookup gives that room's selectable, and the
 * mission's type picks the call; a missing link on the way ends the request silently.
 */
#include "prison_world/Handlers/MissionSolveHandler.h"

#include "prison_world/Rooms/Room.h"
#include "prison_world/Rooms/TotalRooms.h"
#include "world_state/Missions/MissionConfig.h"

namespace Game::Handlers {

using Core::World::Missions::Data::MissionType;

void MissionSolveHandler::OnEnable() {
    if (_missionsWindow != nullptr) {
        _solved = _missionsWindow->Solved().Subscribe(
            [this](const Core::World::Missions::Data::MissionConfig* mission) { OnSolved(mission); });
    }
}

void MissionSolveHandler::OnSolved(const Core::World::Missions::Data::MissionConfig* mission) {
    if (mission == nullptr || _building == nullptr || !_selectables) {
        return;
    }
    const MissionType type = mission->MissionType;
    const bool room = type == MissionType::PurchaseRoom;
    const bool service =
        type == MissionType::PurchaseServicePlace || type == MissionType::UpgradeServicePlace;
    // Whatever passes this test and is neither a room nor a service mission falls to the last
    // branch below and is treated as content.
    if (!Core::World::Missions::Data::LeadsToAPlace(type)) {
        return;
    }
    GameWorld::Rooms::Room* target = nullptr;
    if (!_building->TryGetRoomById(mission->RoomId, target)) {
        return;
    }
    IRoomSelectable* selectable = _selectables(target->Id());
    if (selectable == nullptr) {
        return;
    }
    if (room) {
        selectable->Select();
    } else if (service) {
        // The same mission field serves as a service place id here and as a content id below.
        selectable->SelectService(mission->TotalContentIds);
    } else {
        selectable->SelectContent(mission->TotalContentIds);
    }
}

} // namespace Game::Handlers
