#pragma once
// Configuration of a room, its bonus items and its unlock entries (loaded from "Game/Rooms/").

#include "world_state/Improved/ImprovedConfig.h"

#include <string>
#include <vector>

namespace Game::Core::World::Rooms::BonusContent::Data {

struct BonusImprovedConfig {
    int Id = 0;
    std::string Name;
    std::string Icon;
    double OpenPrice = 0;
    double Bonus = 0; // added to the room's profit multiplier when bought
    int RequiredPrestige = 0;
};

} // namespace Game::Core::World::Rooms::BonusContent::Data

namespace Game::Core::World::Rooms::Data {

// Carried in the configuration; not read by the game.
struct UnlockEntitieConfig {
    int Id = 0;
    int UnlockLevel = 0;
    double InteractTime = 0;
};

struct RoomConfig {
    // RequiredRoomId of a room that requires no other one.
    static constexpr int NoRequiredRoom = -1;

    int Id = 0;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string MiniIcon;
    double OpenPrice = 0;
    int OpenTime = 0;                    // seconds of building after buying
    int RequiredRoomId = NoRequiredRoom; // a room that must be open before this one can be bought
    int RequiredPrestige = 0;
    Improved::Data::ImprovedConfig Improvement;
    std::vector<Improved::Data::ImprovedConfig> ServicePlaces;
    std::vector<Improved::Data::ImprovedConfig> Content;
    std::vector<BonusContent::Data::BonusImprovedConfig> BonusContent;
    std::vector<UnlockEntitieConfig> UnlockContent;
};

} // namespace Game::Core::World::Rooms::Data
