#pragma once
// Configuration of one upgradeable unit (a room's own improvement, a service place, a content item)
// and the bonus types a unit's bonus can mean.

#include <cstdint>
#include <string>

namespace Game::Improved::Data {

// What a unit's Bonus means.
enum class ImprovedBonusType : std::int32_t {
    Null = 0,
    Energy = 1,
    Water = 2,
    ProfitByPeriod = 101,
    ServiceProfit = 102,
    ServiceTime = 103,
    Flow = 104,
    ProfitBonus = 105,
    Food = 1001,
    Health = 1002,
    Mood = 1003,
    Hygiene = 1004,
    Security = 1005,
    Cleanliness = 1006,
    Prestige = 2001,
};

bool IsKnownBonusType(std::int32_t value);
bool IsNeedType(ImprovedBonusType type);

struct LevelUpgradableData {
    double OpenPrice = 0;    // carried, not read: buying costs UpgradePrice at level 0
    double UpgradePrice = 0; // money at level 0
    double CoefPrice = 0;    // price factor per level; above 1
    int StartLevel = 0;
    int MaximumLevel = 0;
};

struct ImprovedConfig {
    int Id = 0;
    std::string Name;
    std::string CloseDescription;
    std::string Description;
    std::string Icon;
    int PointsCount = 0;             // service points of a service place
    double InteractTime = 0;         // seconds
    double IncreaseInteractTime = 0; // seconds per level
    ImprovedBonusType BonusType = ImprovedBonusType::Null;
    double Bonus = 0;
    double IncreaseBonus = 0; // per level
    int Energy = 0;
    int IncreaseEnergy = 0; // per level
    int Water = 0;
    int IncreaseWater = 0; // per level
    LevelUpgradableData UpgradeLevelData;
};

} // namespace Game::Improved::Data
