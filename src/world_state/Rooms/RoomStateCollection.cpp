/*
 * Creates one room per configuration entry, matched by id with its saved record, and gathers the
 * rooms' records again for saving. A saved record whose id is no longer configured gets no room,
 * so it is missing from the next save.
 */
#include "world_state/Rooms/RoomStateCollection.h"

#include "world_state/Shared/RecordMatching.h"

namespace Game::Core::World::Rooms {

RoomStateCollection::RoomStateCollection(const std::vector<Data::RoomStateData>& records,
                                         const std::vector<Data::RoomConfig>& configs) {
    for (const auto& config : configs) {
        auto record = FindRecord(records, config.Id);
        // Without a saved record the match is all zeros, so the id has to be set here.
        record.Id = config.Id;
        AddItem(config.Id, std::make_unique<RoomState>(record, config));
    }
}

std::vector<Data::RoomStateData> RoomStateCollection::GetStateData() const {
    std::vector<Data::RoomStateData> list;
    for (const auto& room : *this) {
        list.push_back(room.GetStateData());
    }
    return list;
}

} // namespace Game::Core::World::Rooms
