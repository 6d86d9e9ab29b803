#pragma once
// GameInfo: the root of the game state, built once from the save record, alive for the whole process.
//
// Supports: Init (builds the state tree in its fixed order, then IsLoaded and Loaded; a second Init is
// ignored), GetStateData (a fresh full snapshot each time), the save layer's ISavedGame view.
// The settings go to the scene's GameSettings when there is one.
// Does not support: unloading or reloading.

#include "framework/Events/Event.h"
#include "framework/Update/SingletonBehaviour.h"
#include "prison_world/Handlers/TemporaryMoneyBonusHandler.h"
#include "saving/ISavedGame.h"
#include "saving/Records/GameInfoStateData.h"
#include "startup/Core/SystemInfo.h"
#include "startup/Core/TutorialInfo.h"

#include <memory>

namespace Game::Core {
class OfflineEarnings;
class GlobalBonuses;
} // namespace Game::Core
namespace Game::Core::World {
class WorldState;
}
namespace Game::Settings {
class GameSettings;
}
namespace Game::Purchasing {
class Purchases;
}

namespace Game::Core {

class GameInfo final : public Vorn::Update::SingletonBehaviour<GameInfo>,
                       public Game::Core::Saving::ISavedGame,
                       public Game::Handlers::ILoadedGame {
public:
    GameInfo();
    ~GameInfo() override;

    void Init(const Game::Core::Data::GameInfoStateData& stateData) override;
    bool IsLoaded() const override { return _isLoaded; }
    Game::Core::Data::GameInfoStateData GetStateData() override;
    std::string LiveGuid() const override;

    Vorn::Sink<>& Loaded() override { return _loaded; }

    // Null until loaded.
    Game::Core::SystemInfo* SystemInfo() { return _systemInfo.get(); }
    Game::Core::TutorialInfo* TutorialInfo() { return _tutorialInfo.get(); }
    Game::Core::OfflineEarnings* OfflineEarnings() { return _offlineEarnings.get(); }
    Game::Core::World::WorldState* World() { return _world.get(); }

    // The settings as last saved or loaded (the live ones are the scene's GameSettings).
    const Game::Settings::Data::GameSettingsData& SettingsData() const { return _settingsData; }
    Game::Purchasing::Purchases* Purchases() { return _purchases.get(); }

private:
    bool _isLoaded = false;
    Vorn::Event<> _loaded;
    std::unique_ptr<Game::Core::SystemInfo> _systemInfo;
    std::unique_ptr<Game::Core::TutorialInfo> _tutorialInfo;
    Game::Settings::GameSettings* _settings = nullptr; // the scene's settings Init was given to
    Game::Settings::Data::GameSettingsData _settingsData;
    // Made in this order, destroyed in reverse.
    std::unique_ptr<Game::Core::OfflineEarnings> _offlineEarnings;
    std::unique_ptr<Game::Core::World::WorldState> _world;
    std::unique_ptr<Game::Purchasing::Purchases> _purchases;
    std::unique_ptr<Game::Core::GlobalBonuses> _globalBonuses;
};

} // namespace Game::Core
