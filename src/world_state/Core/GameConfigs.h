#pragma once
// Small configuration assets of "Game/Configs": metric presentation, reward icons, fillables.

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
