#pragma once
// Configuration of the prison: sectors, blocks, needs (loaded from "Game/Prison/PrisonConfig").

#include "world_state/Improved/ImprovedConfig.h"

#include <string>
#include <vector>

namespace Game::Core::World::Prisonable::Data {

struct PrisonerNeedData {
    int Id = 0;
    Improved::Data::ImprovedBonusType NeedType = Improved::Data::ImprovedBonusType::Null;
    int Points = 0; // required per prison place
};

struct PrisonBlockConfig {
    int Id = 0;
    std::string Name;
    std::string Description;
    bool IsOpen = false;
    double OpenPrice = 0;
    int OpenTime = 0; // seconds
    int RequiredPrestige = 0;
    std::string CellIds; // "first-last": inclusive range of the block's cell room ids
};

struct PrisonSectorConfig {
    int Id = 0;
    std::string Name;
    std::string Description;
    bool IsOpen = false;
    double OpenPrice = 0;
    int OpenTime = 0; // seconds
    int RequiredPrestige = 0;
    std::vector<PrisonBlockConfig> Blocks;
};

struct PrisonConfig {
    double ProfitPerPrisoner = 0;       // money per prisoner per in-game hour before bonuses
    double SatisfactionShareProfit = 0; // 0 to 1
    std::vector<PrisonSectorConfig> Sectors;
    std::vector<PrisonerNeedData> PrisonerNeeds;
};

// Parses "first-last"; false when the text is not two decimal integers joined by a hyphen
// or when first > last.
bool TryParseCellIds(const std::string& text, int& first, int& last);

} // namespace Game::Core::World::Prisonable::Data
