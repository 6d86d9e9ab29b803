#include "startup/Core/GameInfo.h"

namespace Game::Core {

GameInfo::GameInfo() = default;
GameInfo::~GameInfo() = default;

void GameInfo::Init(const Game::Core::Data::GameInfoStateData& stateData) {
    if (_isLoaded) {
        return;
    }
    // ---- step 1: the settings singleton (carried as saved until it is part of the build) -----------
    // ---- step 2: system info ---------------------------------------------------------------------
    _systemInfo = std::make_unique<Game::Core::SystemInfo>(stateData.SystemInfo);
    // ---- step 3: settings --------------------------------------------------------------------------
    _settingsData = stateData.Settings;
    // ---- step 4: tutorial info --------------------------------------------------------------------
    _tutorialInfo = std::make_unique<Game::Core::TutorialInfo>(stateData.TutorialInfo.IsTutorialCompleted);
    // ---- step 5: offline earnings ---------------------------------------------------------------------
    _offlineEarningsData = stateData.OfflineEarnings;
    // ---- step 6: the world (time, currencies, business, missions) ---------------------------------
    _worldData = stateData.World;
    // ---- step 7: purchases -------------------------------------------------------------------------
    _purchasesData = stateData.Purchases;
    // ---- step 8: global bonuses (built last: they reach into the prison's profit) ------------------

    _isLoaded = true;
    _loaded.Invoke();
}

Game::Core::Data::GameInfoStateData GameInfo::GetStateData() {
    Game::Core::Data::GameInfoStateData data;
    if (!_isLoaded) {
        return data;
    }
    data.IsNew = false;
    data.SystemInfo = _systemInfo->GetStateData();
    data.Settings = _settingsData;
    data.TutorialInfo = _tutorialInfo->GetStateData();
    data.OfflineEarnings = _offlineEarningsData;
    data.World = _worldData;
    data.Purchases = _purchasesData;
    return data;
}

std::string GameInfo::LiveGuid() const { return _systemInfo ? _systemInfo->Guid() : std::string(); }

} // namespace Game::Core
