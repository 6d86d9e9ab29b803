#pragma once
// The scene singleton that loads the save once, when it is created, and saves records it is given.
//
// Supports: loading at creation (main, backup, the choice, the starting record) and handing the record
// to the game state root; saving synchronously (raises when the main file cannot be written) and
// asynchronously; queueing a save for the store's writer thread, waiting for it, reading its outcome.
// The data folder is the app's persistent data folder unless one was set before creation.
// Does not support: reloading after creation (there is no later load).

#include "framework/Update/SingletonBehaviour.h"
#include "saving/ISavedGame.h"
#include "saving/Storage/LocalSaveLoad.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace Game::Core::Saving {

class SaveLoad final : public Vorn::Update::SingletonBehaviour<SaveLoad> {
public:
    // Scene data: set before the object is created.
    void SetGameInfo(ISavedGame* gameInfo) { _gameInfo = gameInfo; }
    void SetDataFolder(std::string folder) { _dataFolder = std::move(folder); }

    void LoadData();
    Game::Core::Data::GameInfoStateData Load();
    void Save(const Game::Core::Data::GameInfoStateData& data);
    std::future<void> SaveAsync(const Game::Core::Data::GameInfoStateData& data);
    // The autosave's path: the store's writer thread does the file work (see LocalSaveLoad).
    void Queue(const Game::Core::Data::GameInfoStateData& data);
    void Flush();
    std::optional<LocalSaveLoad::WriteOutcome> TakeOutcome();
    void LoadAsync() {}
    void GetLoadData() {}

    // Null before creation.
    LocalSaveLoad* Store() { return _localSaveLoad.get(); }

protected:
    void OnAwake() override;

private:
    ISavedGame* _gameInfo = nullptr;
    std::string _dataFolder;
    std::unique_ptr<LocalSaveLoad> _localSaveLoad;
};

} // namespace Game::Core::Saving
