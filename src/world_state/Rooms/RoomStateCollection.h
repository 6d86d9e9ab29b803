#pragma once
// Every configured room, in configuration load order (the order of every later enumeration).

#include "framework/Collections/ItemCollection.h"
#include "world_state/Rooms/RoomState.h"

#include <vector>

namespace Game::Core::World::Rooms {

class RoomStateCollection final : public Vorn::ItemCollection<RoomState> {
public:
    RoomStateCollection(const std::vector<Data::RoomStateData>& records,
                        const std::vector<Data::RoomConfig>& configs);
    std::vector<Data::RoomStateData> GetStateData() const;
};

} // namespace Game::Core::World::Rooms
