#include "startup/Core/GameInfo.h"

#include "engine/time/Clock.h"

#include "saving/Records/RecordLimits.h"
#include "ui/Settings/GameSettings.h"

#include "rewards/Purchases.h"
#include "world_state/Core/GlobalBonuses.h"
#include "world_state/Core/OfflineEarnings.h"
#include "world_state/Core/WorldState.h"

namespace Game::Core {

GameInfo::GameInfo() = default;
GameInfo::~GameInfo() {
    // The bonuses leave the world's profit first.
    _globalBonuses.reset();
    _purchases.reset();
    _world.reset();
    _offlineEarnings.reset();
}

void GameInfo::Init(const Game::Core::Data::GameInfoStateData& record) {
    if (_isLoaded) {
        return;
    }
    // A damaged or hand-edited record must not make the state objects overflow.
    Game::Core::Data::GameInfoStateData stateData = record;
    Vorn::Saving::RecordLimits::Apply(stateData);
    // Step 1: the settings singleton (the scene's; without one the record is carried as saved)
    _settings = Game::Settings::GameSettings::Instance();
    // Step 2: system info
    _systemInfo = std::make_unique<Game::Core::SystemInfo>(stateData.SystemInfo);
    // Step 3: settings
    _settingsData = stateData.Settings;
    if (_settings != nullptr) {
        _settings->Init(stateData.Settings);
    }
    // Step 4: tutorial info
    _tutorialInfo = std::make_unique<Game::Core::TutorialInfo>(stateData.TutorialInfo.IsTutorialCompleted);
    // Step 5: offline earnings
    _offlineEarnings = std::make_unique<Game::Core::OfflineEarnings>(stateData.OfflineEarnings.Multiplier,
                                                                     stateData.OfflineEarnings.Time);
    // The time away is measured now, before the first autosave stamps a new date.
    if (!stateData.IsNew && stateData.SystemInfo.DateSaved > 0) {
        _offlineEarnings->SetSecondsAway(Engine::Clock::SecondsBetween(
            Engine::Clock::FromFileTimeUtc(stateData.SystemInfo.DateSaved), Engine::Clock::UtcNow()));
    }
    // Step 6: the world (time, currencies, business, missions)
    _world = std::make_unique<Game::Core::World::WorldState>(stateData.World);
    // Step 7: purchases
    _purchases = std::make_unique<Game::Purchasing::Purchases>(stateData.Purchases);
    // Step 8: global bonuses (built last: they reach into the prison's profit)
    _globalBonuses = std::make_unique<Game::Core::GlobalBonuses>(*_world);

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
    // The settings object may be gone at the very end of the run; its last record is kept then.
    if (Game::Settings::GameSettings* settings = Game::Settings::GameSettings::Instance();
        settings != nullptr && settings == _settings) {
        _settingsData = settings->GetData();
    }
    data.Settings = _settingsData;
    data.TutorialInfo = _tutorialInfo->GetStateData();
    data.OfflineEarnings = _offlineEarnings->GetStateData();
    data.World = _world->GetStateData();
    data.Purchases = _purchases->GetStateData();
    return data;
}

std::string GameInfo::LiveGuid() const {
    return _systemInfo ? _systemInfo->Guid() : std::string();
}

} // namespace Game::Core
