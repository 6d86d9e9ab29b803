#pragma once
// The root of the save tree: one record per state object, in the order the file writes them.

#include "saving/Records/PurchasesRecords.h"
#include "saving/Records/SettingsRecords.h"
#include "saving/Records/SystemRecords.h"
#include "saving/Records/WorldRecords.h"

namespace Game::Core::Data {

struct GameInfoStateData {
    bool IsNew = false; // true only in the starting record of a new game; not read by the game
    SystemInfoStateData SystemInfo;
    Game::Settings::Data::GameSettingsData Settings;
    TutorialInfoStateData TutorialInfo;
    OfflineEarningsStateData OfflineEarnings;
    Game::Core::World::Data::WorldStateData World;
    Game::Purchasing::Data::PurchasesStateData Purchases;

    friend bool operator==(const GameInfoStateData&, const GameInfoStateData&) = default;
};

} // namespace Game::Core::Data
