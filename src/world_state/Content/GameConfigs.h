#pragma once
// Small configuration assets of "Game/Configs": metric presentation, reward icons, fillables, the prison
// world's designer values.

#include "world_state/Improved/ImprovedConfig.h"
#include "world_state/Missions/MissionConfig.h"

#include <string>
#include <vector>

namespace Game::Improved::Data {

struct ImprovedMetricData {
    ImprovedBonusType BonusType = ImprovedBonusType::Null;
    std::string Icon;
    std::string HeadName;
    std::string ProfitFormat;
    std::string UpgradeFormat;
    int RoundUpTo = 0; // digits
};

struct ImprovedMetricConfig {
    std::vector<ImprovedMetricData> _data;
    // The first entry of that type, or the empty record.
    ImprovedMetricData Get(ImprovedBonusType bonusType) const;
};

} // namespace Game::Improved::Data

namespace Game::Data {

struct RewardData {
    Purchasing::Reward::RewardType Type = Purchasing::Reward::RewardType::Null;
    std::string MiniIcon;
};

struct RewardsConfig {
    std::vector<RewardData> _rewards;
    // The first entry of that type, or the empty record.
    RewardData Get(Purchasing::Reward::RewardType type) const;
};

} // namespace Game::Data

namespace Game::Core::World::Fillable::Data {

struct FillableConfig {
    int Volume = 0;
    float FillingTimeIntervalMin = 0; // seconds
    float FillingTimeIntervalMax = 0; // seconds
    double ProfitCoef = 0;
};

inline constexpr const char* RubbishBinConfigPath = "Game/Configs/RubishBinConfig";
inline constexpr const char* VendingMachineConfigPath = "Game/Configs/VendingMachineConfig";

} // namespace Game::Core::World::Fillable::Data

namespace Game::GameWorld::Data {

// The values the designers set on the prison world's scene objects. A missing asset leaves these
// defaults; the scene objects refuse (and log) values they cannot use.
struct PrisonWorldConfig {
    int StandardMultiplier = 1;                            // world clock speed from 06:00
    int NightMultiplier = 4;                               // world clock speed from 00:00 to 05:59
    std::vector<int> AccrualMinutes = {0, 15, 30, 45, 60}; // payment window bounds, minutes of the hour
    double AccrualMultiplier = 1; // share of the hourly profit paid over an hour of world time
    double ManagerTime = 30;      // seconds between a manager's payments
    double TickerInterval = 0.05; // seconds between the shared ticker's ticks
};

inline constexpr const char* PrisonWorldConfigPath = "Game/Configs/PrisonWorldConfig";

} // namespace Game::GameWorld::Data
