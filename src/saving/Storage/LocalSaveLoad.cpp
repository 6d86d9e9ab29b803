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

LocalSaveLoad::~LocalSaveLoad() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_writer.joinable()) {
        _writer.join(); // the pending text is written first
    }
    WriteNotes();
}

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

void LocalSaveLoad::Note(Engine::Log::Level level, std::string message) {
    if (_deferredNotes != nullptr) {
        _deferredNotes->emplace_back(level, std::move(message)); // logged by the caller's thread later
        return;
    }
    Engine::Log::Write(level, message);
}

void LocalSaveLoad::WriteNotes() {
    std::vector<std::pair<Engine::Log::Level, std::string>> notes;
    {
        std::lock_guard lock(_mutex);
        notes.swap(_notes);
    }
    for (const auto& [level, message] : notes) {
        Engine::Log::Write(level, message);
    }
}

LocalSaveLoad::Header LocalSaveLoad::HeaderOf(const GameInfoStateData& data) {
    return Header{true, data.SystemInfo.IsNew, data.SystemInfo.Guid, data.SystemInfo.DateSaved};
}

LocalSaveLoad::Result LocalSaveLoad::ReadAndKeepAside(const Store& store, bool& protectedFlag) {
    Result result = store.TryLoad();
    const auto& files = store.Source();
    if (result.Status == LoadStatus::Loaded && !result.Repairs.empty()) {
        // The rest of the record loads; the file as it was is kept like an unreadable one.
        Note(Engine::Log::Level::Warning,
             fmt::format("[Saving] The save file {} holds values that cannot be read; they take their "
                         "defaults, the rest loads and the file is kept aside",
                         files.GetPath(store.FileName())));
        for (const std::string& repair : result.Repairs) {
            Note(Engine::Log::Level::Warning, fmt::format("[Saving] {}: {}", store.FileName(), repair));
        }
    } else if (result.Status != LoadStatus::Unreadable) {
        return result;
    } else {
        Note(Engine::Log::Level::Warning,
             fmt::format("[Saving] The save file {} cannot be read ({}); it is kept aside",
                         files.GetPath(store.FileName()), result.Reason));
    }
    try {
        const std::string aside = AsideName(files, store.FileName());
        files.CopyAside(store.FileName(), aside);
        Note(Engine::Log::Level::Warning,
             fmt::format("[Saving] Kept the unreadable save file as {}", files.GetPath(aside)));
    } catch (const std::exception& e) {
        protectedFlag = true;
        Note(Engine::Log::Level::Error,
             fmt::format("[Saving] Could not keep the unreadable save file aside ({}); it will not be "
                         "overwritten",
                         e.what()));
    }
    return result;
}

GameInfoStateData LocalSaveLoad::Load() {
    Flush();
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

bool LocalSaveLoad::ShouldRefreshBackup(const Header& data) const {
    const Header& backup = _backupHeader;
    if (backup.IsNew || backup.Guid.empty() || backup.Guid == data.Guid) {
        // Same game (or none worth keeping): the backup follows the main file, so whichever of the two
        // survives a fault holds the newest record, whatever the clock did.
        return true;
    }
    // Another game's record is only replaced by a newer one.
    return !data.IsNew && data.DateSaved >= backup.DateSaved;
}

void LocalSaveLoad::Write(const Job& job) {
    CheckFilesOnce();
    if (_mainProtected) {
        throw std::runtime_error("The unreadable main save file could not be kept aside; not overwriting it");
    }
    _saveLoad.SaveText(job.Text);
    if (_backupProtected || !ShouldRefreshBackup(job.Record)) {
        return;
    }
    try {
        _backupSaveLoad.SaveText(job.Text);
        _backupHeader = job.Record;
    } catch (const std::exception& e) {
        Note(Engine::Log::Level::Warning,
             fmt::format("[Saving] The backup save could not be written: {}", e.what()));
    }
}

void LocalSaveLoad::Save(const GameInfoStateData& data) {
    // One encryption serves both files.
    const Job job{Store::Encrypt(data), HeaderOf(data)};
    Flush();
    Write(job);
}

void LocalSaveLoad::Queue(const GameInfoStateData& data) {
    Job job{Store::Encrypt(data), HeaderOf(data)};
    {
        std::lock_guard lock(_mutex);
        _pending = std::move(job); // only the newest state matters
        if (!_writer.joinable()) {
            _writer = std::thread([this] { WriterLoop(); });
        }
    }
    _wake.notify_one();
}

void LocalSaveLoad::Flush() {
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return !_pending && !_busy; });
    }
    WriteNotes();
}

std::optional<LocalSaveLoad::WriteOutcome> LocalSaveLoad::TakeOutcome() {
    std::optional<WriteOutcome> outcome;
    {
        std::lock_guard lock(_mutex);
        outcome = std::move(_outcome);
        _outcome.reset();
    }
    WriteNotes();
    return outcome;
}

void LocalSaveLoad::WriterLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _pending || _stopping; });
        if (!_pending) {
            return; // stopping with nothing left to write
        }
        Job job = std::move(*_pending);
        _pending.reset();
        _busy = true;
        lock.unlock();
        WriteOutcome outcome;
        std::vector<std::pair<Engine::Log::Level, std::string>> notes;
        _deferredNotes = &notes;
        try {
            Write(job);
        } catch (const std::exception& e) {
            outcome.Error = e.what();
            if (outcome.Error.empty()) {
                outcome.Error = "unknown error";
            }
        } catch (...) {
            outcome.Error = "unknown error";
        }
        _deferredNotes = nullptr;
        lock.lock();
        _outcome = std::move(outcome);
        _notes.insert(_notes.end(), std::make_move_iterator(notes.begin()),
                      std::make_move_iterator(notes.end()));
        _busy = false;
        if (!_pending) {
            _idle.notify_all();
        }
    }
}

std::future<GameInfoStateData> LocalSaveLoad::LoadAsync() {
    return std::async(std::launch::async, [this] { return Load(); });
}

std::future<void> LocalSaveLoad::SaveAsync(const GameInfoStateData& data) {
    Flush(); // never two writes of the same file at once
    return _saveLoad.SaveAsync(data);
}

void LocalSaveLoad::Import(const GameInfoStateData& data) {
    Flush();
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
