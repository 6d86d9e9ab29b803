#include "saving/SavingGame.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "saving/SaveLoad.h"

#include <optional>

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

void SavingGame::Failed(const char* what) {
    if (!_failing) {
        Engine::Log::Error("[Saving] The game could not be saved ({}); trying again at the next autosave",
                           what);
    }
    _failing = true;
}

void SavingGame::Succeeded() {
    if (_failing) {
        Engine::Log::Info("[Saving] Saving works again");
        _failing = false;
    }
}

bool SavingGame::SaveSnapshot() {
    if (_gameInfo == nullptr || _saveLoad == nullptr) {
        Engine::Log::Error("[Saving] SavingGame has no GameInfo or SaveLoad set; nothing is saved");
        return true;
    }
    try {
        const Game::Core::Data::GameInfoStateData data = _gameInfo->GetStateData();
        if (data.SystemInfo.Guid != _gameInfo->LiveGuid()) {
            Succeeded(); // deliberately not written
            return true;
        }
        _saveLoad->Queue(data); // the outcome comes back through TakeOutcome()
    } catch (const std::exception& e) {
        Failed(e.what());
        return false;
    }
    return true;
}

bool SavingGame::TakeOutcome() {
    if (_saveLoad == nullptr) {
        return true;
    }
    const std::optional<LocalSaveLoad::WriteOutcome> outcome = _saveLoad->TakeOutcome();
    if (!outcome) {
        return true;
    }
    if (outcome->Ok()) {
        Succeeded();
        return true;
    }
    // The next try comes with the next period: a full disk is not hammered once per frame.
    Failed(outcome->Error.c_str());
    return false;
}

void SavingGame::Flush() {
    if (_saveLoad != nullptr) {
        _saveLoad->Flush();
    }
    TakeOutcome();
}

void SavingGame::LateRun() {
    if (_gameInfo == nullptr || !_gameInfo->IsLoaded()) {
        return;
    }
    TakeOutcome();
    _currentInterval += static_cast<float>(Engine::Time::DeltaTime());
    if (_currentInterval > _interval) {
        _isSavingRequired = true;
    } else if (!_isSavingRequired) {
        return;
    }
    SaveSnapshot(); // a failure is tried again one period later, like a failed write
    _currentInterval = 0.0f;
    _isSavingRequired = false;
}

void SavingGame::OnApplicationPause(bool paused) {
    if (paused) {
        OnApplicationQuit();
    }
}

void SavingGame::OnApplicationQuit() {
    SaveAtQuit();
}

void SavingGame::SaveAtQuit() {
    if (_gameInfo == nullptr || !_gameInfo->IsLoaded()) {
        return;
    }
    // Written also while a save is pending: at quit no later late phase comes to write it. The app may
    // be killed right after, so the write is waited for.
    const bool queued = SaveSnapshot();
    if (_saveLoad != nullptr) {
        _saveLoad->Flush();
    }
    const bool written = TakeOutcome();
    if (queued && written && _isSavingRequired) {
        _isSavingRequired = false;
        _currentInterval = 0.0f;
    }
}

} // namespace Game::Core::Saving
