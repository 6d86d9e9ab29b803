#pragma once
// The autosave: a snapshot of the live state written every interval of play, on request, at pause and
// at quit.
//
// Supports: the periodic save in the dispatcher's late phase (scaled time, strictly more than the
// interval), a requested save in the next late phase, a snapshot at app pause and quit (also while a
// save is pending, so the last rewards are never lost), retrying a failed write one interval later,
// until one succeeds (logged once per failure streak; the game goes on). The snapshot, its JSON and
// cipher are made here; the file work is queued to the store's writer thread, whose outcome is read in
// the next late phase (or by Flush()). Pause and quit wait for the write before they return.
// Does not support: saving before the game state is loaded (time is not counted either).

#include "framework/Update/MonoCache.h"
#include "saving/ISavedGame.h"

namespace Game::Core::Saving {

class SaveLoad;

class SavingGame final : public Vorn::Update::MonoCache {
    IW_MONOCACHE(SavingGame);

public:
    static constexpr float DefaultInterval = 15.0f; // seconds

    SavingGame();
    ~SavingGame() override;

    // The first one created (later ones do not replace it); null once it is gone.
    static SavingGame* Instance() { return _instance; }

    // Scene data.
    void SetGameInfo(ISavedGame* gameInfo) { _gameInfo = gameInfo; }
    void SetSaveLoad(SaveLoad* saveLoad) { _saveLoad = saveLoad; }
    void SetInterval(float seconds) { _interval = seconds; }

    // A save in the next late phase.
    void Save() { _isSavingRequired = true; }

    // Waits for the queued write and takes its outcome now (as the next late phase would).
    void Flush();
    // Writes the snapshot now and waits for it, as at quit: for what is paid out at quit after this
    // autosave's own quit save ran (behaviours quit in the order their objects were made).
    void SaveAtQuit();

    bool IsSavingRequired() const { return _isSavingRequired; }
    float CurrentInterval() const { return _currentInterval; }

protected:
    void LateRun() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // True when the snapshot was queued or deliberately not written; false when it could not be made.
    bool SaveSnapshot();
    // Reads the outcome of the latest finished write: false (and a retry asked) when it failed.
    bool TakeOutcome();
    void Failed(const char* what);
    void Succeeded();

    static inline SavingGame* _instance = nullptr;

    ISavedGame* _gameInfo = nullptr;
    SaveLoad* _saveLoad = nullptr;
    float _interval = DefaultInterval;
    bool _isSavingRequired = false;
    float _currentInterval = 0.0f;
    bool _failing = false;
};

} // namespace Game::Core::Saving
