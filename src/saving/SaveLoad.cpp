/*
 * Creates the local store on awakening, loads the save through it at once and passes the record to
 * the game state root. Later saves and outcome reads go to that same store. OnAwake has to run
 * first: until then Load and the saving methods throw std::logic_error, while Flush does nothing
 * and TakeOutcome returns an empty optional.
 */
#include "saving/SaveLoad.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/log/Log.h"

namespace Game::Core::Saving {

void SaveLoad::OnAwake() {
    // The folder is read here, so a later SetDataFolder does not move the existing store.
    const std::string folder = _dataFolder.empty() ? Engine::AppInfo::PersistentDataPath() : _dataFolder;
    _localSaveLoad = std::make_unique<LocalSaveLoad>(folder);
    // Comes after the store is made, because LoadData reaches it through Load.
    LoadData();
}

void SaveLoad::LoadData() {
    if (_gameInfo == nullptr) {
        Engine::Log::Error("[Saving] SaveLoad has no GameInfo set; the save is not loaded");
        return;
    }
    _gameInfo->Init(Load());
}

Game::Core::Data::GameInfoStateData SaveLoad::Load() {
    if (!_localSaveLoad) {
        throw std::logic_error("SaveLoad is not created yet");
    }
    return _localSaveLoad->Load();
}

void SaveLoad::Save(const Game::Core::Data::GameInfoStateData& data) {
    if (!_localSaveLoad) {
        throw std::logic_error("SaveLoad is not created yet");
    }
    _localSaveLoad->Save(data);
}

std::future<void> SaveLoad::SaveAsync(const Game::Core::Data::GameInfoStateData& data) {
    if (!_localSaveLoad) {
        throw std::logic_error("SaveLoad is not created yet");
    }
    return _localSaveLoad->SaveAsync(data);
}

void SaveLoad::Queue(const Game::Core::Data::GameInfoStateData& data) {
    if (!_localSaveLoad) {
        throw std::logic_error("SaveLoad is not created yet");
    }
    _localSaveLoad->Queue(data);
}

void SaveLoad::Flush() {
    if (_localSaveLoad) {
        _localSaveLoad->Flush();
    }
}

std::optional<LocalSaveLoad::WriteOutcome> SaveLoad::TakeOutcome() {
    if (!_localSaveLoad) {
        return std::nullopt;
    }
    return _localSaveLoad->TakeOutcome();
}

} // namespace Game::Core::Saving
