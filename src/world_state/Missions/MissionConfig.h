#pragma once
// Configuration of a mission (general missions from "Data/Missions/<group>/").

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Purchasing::Reward {

// What a reward pays: money or gems. The rest are carried and never granted.
enum class RewardType : std::int32_t {
    Null = 0,
    SoftCurrency = 1,
    HardCurrency = 2,
    ManagerBonus = 5,
    OfflineEaringsTime = 6,
    AutoCollect = 7,
};

} // namespace Game::Purchasing::Reward

namespace Game::Core::World::Missions::Data {

enum class MissionType : std::int32_t {
    Null = 0,
    PurchaseRoom = 1,
    PurchaseServicePlace = 2,
    PurchaseContent = 3,
    UpgradeRoom = 4,
    UpgradeServicePlace = 5,
    UpgradeContent = 6,
    PlayTime = 7,
    RoomPrestige = 8,
    BusinessProfit = 9,
    VisitorServed = 10,
};

// Whether "Go" has a place to take the player to: the room, or the unit in its room window. A goal
// such as play time has none, so the missions window shows no "Go" for it.
inline bool LeadsToAPlace(MissionType type) {
    return type == MissionType::PurchaseRoom || type == MissionType::PurchaseServicePlace ||
           type == MissionType::UpgradeServicePlace || type == MissionType::PurchaseContent ||
           type == MissionType::UpgradeContent;
}

struct MissionConfig {
    int GroupId = 0; // carried; the folder decides the group
    int Id = 0;
    Data::MissionType MissionType = Data::MissionType::Null;
    int RoomId = 0;
    int TotalContentIds = 0; // UpgradeContent: the content item id of the room
    int ContentRequiredCount = 0;
    int TargetProgress = 0; // a level, or seconds of play
    std::string Description;
    Purchasing::Reward::RewardType RewardType = Purchasing::Reward::RewardType::Null;
    int RewardCount = 0;
};

struct DailyMissionGroupConfig {
    int CountPerDay = 0;
    std::vector<MissionConfig> Missions;
};

} // namespace Game::Core::World::Missions::Data
