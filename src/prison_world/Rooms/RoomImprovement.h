#pragma once
// The room's own improvement as a scene unit: the level of the room itself (bought at 1). Its id is
// always 1; its state is the room state's improvement, set when the room is initialized.

#include "prison_world/Improved/ImprovedStateIncludable.h"

namespace Game::GameWorld::Rooms::Common {

class RoomImprovement final : public Improved::ImprovedStateIncludable {
public:
    std::int32_t Id() const override { return 1; }
};

} // namespace Game::GameWorld::Rooms::Common
