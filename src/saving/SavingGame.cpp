#include "saving/SavingGame.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "saving/SaveLoad.h"

namespace Game::Core::Saving {

SavingGame::SavingGame() {
    if (_instance == nullptr) {
        _instance = this;
    }
}

SavingGame::~SavingGame() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool SavingGame::SaveSnapshot() {
    if (_gameInfo == nullptr || _saveLoad == nullptr) {
        Engine::Log::Error("[Saving] SavingGame has no GameInfo or SaveLoad set; nothing is saved");
        return true;
    }
    try {
        const Game::Core::Data::GameInfoStateData data = _gameInfo->GetStateData();
        if (data.SystemInfo.Guid == _gameInfo->LiveGuid()) {
            _saveLoad->Save(data);
        }
    } catch (const std::exception& e) {
        if (!_failing) {
            Engine::Log::Error("[Saving] The game could not be saved ({}); trying again each frame",
                               e.what());
        }
        _failing = true;
        return false;
    }
    if (_failing) {
        Engine::Log::Info("[Saving] Saving works again");
        _failing = false;
    }
    return true;
}

void SavingGame::LateRun() {
    if (_gameInfo == nullptr || !_gameInfo->IsLoaded()) {
        return;
    }
    _currentInterval += static_cast<float>(Engine::Time::DeltaTime());
    if (_currentInterval > _interval) {
        _isSavingRequired = true;
    } else if (!_isSavingRequired) {
        return;
    }
    if (!SaveSnapshot()) {
        return; // counters kept: the next late phase tries again
    }
    _currentInterval = 0.0f;
    _isSavingRequired = false;
}

void SavingGame::OnApplicationPause(bool paused) {
    if (paused) {
        OnApplicationQuit();
    }
}

void SavingGame::OnApplicationQuit() {
    if (_gameInfo == nullptr || !_gameInfo->IsLoaded()) {
        return;
    }
    // Written also while a save is pending: at quit no later late phase comes to write it.
    if (SaveSnapshot() && _isSavingRequired) {
        _isSavingRequired = false;
        _currentInterval = 0.0f;
    }
}

} // namespace Game::Core::Saving
