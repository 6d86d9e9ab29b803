#include "saving/Storage/LocalSaveLoad.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "saving/Storage/StartingSavedData.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game::Core::Saving {

using Game::Core::Data::GameInfoStateData;
using Vorn::Saving::LoadStatus;

namespace {

std::string AsideName(const Vorn::Saving::FileSaveLoad& files, const std::string& fileName) {
    const Engine::DateTime now = Engine::Clock::Now();
    const std::string base =
        fmt::format("{}.unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}", fileName, now.Year(), now.Month(),
                    now.Day(), now.Hour(), now.Minute(), now.Second());
    std::string name = base;
    for (int i = 2; files.Exists(name); ++i) {
        name = fmt::format("{}-{}", base, i);
    }
    return name;
}

} // namespace

LocalSaveLoad::LocalSaveLoad(const std::string& pathApplication)
    : _saveLoad(_fileName, pathApplication), _backupSaveLoad(_backupFileName, pathApplication) {}

ChosenSave LocalSaveLoad::Choose(const GameInfoStateData& main, const GameInfoStateData& backup) {
    if (backup.SystemInfo.TotalPlayTime <= 0) {
        return ChosenSave::Main;
    }
    if (main.SystemInfo.TotalPlayTime <= 0) {
        return ChosenSave::Backup;
    }
    if (main.SystemInfo.Guid != backup.SystemInfo.Guid) {
        return ChosenSave::Main;
    }
    if (main.SystemInfo.DateSaved < backup.SystemInfo.DateSaved) {
        return ChosenSave::Backup;
    }
    return ChosenSave::Main;
}

LocalSaveLoad::Header LocalSaveLoad::HeaderOf(const GameInfoStateData& data) {
    return Header{true, data.SystemInfo.IsNew, data.SystemInfo.Guid, data.SystemInfo.DateSaved};
}

LocalSaveLoad::Result LocalSaveLoad::ReadAndKeepAside(const Store& store, bool& protectedFlag) {
    Result result = store.TryLoad();
    if (result.Status != LoadStatus::Unreadable) {
        return result;
    }
    const auto& files = store.Source();
    Engine::Log::Warning("[Saving] The save file {} cannot be read ({}); it is kept aside",
                         files.GetPath(store.FileName()), result.Reason);
    try {
        const std::string aside = AsideName(files, store.FileName());
        files.CopyAside(store.FileName(), aside);
        Engine::Log::Warning("[Saving] Kept the unreadable save file as {}", files.GetPath(aside));
    } catch (const std::exception& e) {
        protectedFlag = true;
        Engine::Log::Error("[Saving] Could not keep the unreadable save file aside ({}); it will not be "
                           "overwritten",
                           e.what());
    }
    return result;
}

GameInfoStateData LocalSaveLoad::Load() {
    Result main = ReadAndKeepAside(_saveLoad, _mainProtected);
    Result backup = ReadAndKeepAside(_backupSaveLoad, _backupProtected);
    _checked = true;
    _backupHeader = HeaderOf(backup.Data);
    const ChosenSave chosen = Choose(main.Data, backup.Data);
    if (chosen == ChosenSave::Backup) {
        Engine::Log::Info("[Saving] Loaded the backup save");
    }
    return SaveLoadDataConvertor::GetData(chosen == ChosenSave::Main ? main.Data : backup.Data);
}

void LocalSaveLoad::CheckFilesOnce() {
    if (_checked) {
        return;
    }
    // A save without a load in this process (a tool, a test) still never overwrites a bad file unseen.
    ReadAndKeepAside(_saveLoad, _mainProtected);
    Result backup = ReadAndKeepAside(_backupSaveLoad, _backupProtected);
    _backupHeader = HeaderOf(backup.Data);
    _checked = true;
}

bool LocalSaveLoad::ShouldRefreshBackup(const GameInfoStateData& data) const {
    const Header& backup = _backupHeader;
    if (backup.IsNew || backup.Guid.empty() || backup.Guid == data.SystemInfo.Guid) {
        // Same game (or none worth keeping): the backup follows the main file, so whichever of the two
        // survives a fault holds the newest record, whatever the clock did.
        return true;
    }
    // Another game's record is only replaced by a newer one.
    return !data.SystemInfo.IsNew && data.SystemInfo.DateSaved >= backup.DateSaved;
}

void LocalSaveLoad::Save(const GameInfoStateData& data) {
    CheckFilesOnce();
    if (_mainProtected) {
        throw std::runtime_error("The unreadable main save file could not be kept aside; not overwriting it");
    }
    // One encryption serves both files.
    const std::string text = Store::Encrypt(data);
    _saveLoad.SaveText(text);
    if (_backupProtected || !ShouldRefreshBackup(data)) {
        return;
    }
    try {
        _backupSaveLoad.SaveText(text);
        _backupHeader = HeaderOf(data);
    } catch (const std::exception& e) {
        Engine::Log::Warning("[Saving] The backup save could not be written: {}", e.what());
    }
}

std::future<GameInfoStateData> LocalSaveLoad::LoadAsync() {
    return std::async(std::launch::async, [this] { return Load(); });
}

std::future<void> LocalSaveLoad::SaveAsync(const GameInfoStateData& data) {
    return _saveLoad.SaveAsync(data);
}

void LocalSaveLoad::Import(const GameInfoStateData& data) {
    CheckFilesOnce();
    if (_mainProtected || _backupProtected) {
        throw std::runtime_error("An unreadable save file could not be kept aside");
    }
    GameInfoStateData record = data;
    const auto& files = _saveLoad.Source();
    Result previous = _saveLoad.TryLoad();
    if (previous.Status == LoadStatus::Loaded && Choose(record, previous.Data) == ChosenSave::Backup) {
        // An older record of the same game would lose to the kept one at the next start.
        record.SystemInfo.DateSaved =
            std::max(Engine::Clock::ToFileTime(Engine::Clock::Now()), previous.Data.SystemInfo.DateSaved + 1);
    }
    const std::string text = Store::Encrypt(record);
    if (previous.Status == LoadStatus::Loaded) {
        // An unreadable previous main was kept aside above; it must not replace a good backup.
        const std::optional<std::string> previousText = files.Load(_saveLoad.FileName());
        if (previousText) {
            _backupSaveLoad.SaveText(*previousText);
            _backupHeader = HeaderOf(previous.Data);
        }
    }
    _saveLoad.SaveText(text);
}

} // namespace Game::Core::Saving
