#include "saving/Storage/LocalSaveLoad.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "saving/Json/SaveJson.h"
#include "saving/Storage/AesEncryption.h"
#include "saving/Storage/StartingSavedData.h"

#include <fmt/format.h>
#include <stdexcept>
#include <system_error>

namespace Game::Core::Saving {

using Game::Core::Data::GameInfoStateData;
using Vorn::Saving::LoadStatus;

namespace {

// Copies made within the same second share the time stamp, so a number is added until the name is
// free: the second gets "-2", the third "-3".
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
    : _saveLoad(FileName, pathApplication), _backupSaveLoad(BackupFileName, pathApplication),
      _spareSaveLoad(SpareFileName, pathApplication) {}

LocalSaveLoad::~LocalSaveLoad() {
    {
        // _stopping changes under the mutex; otherwise the writer could test its condition just
        // before the change, fall asleep just after the notify and leave join() waiting for good.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_writer.joinable()) {
        _writer.join(); // the pending text is written first
    }
    WriteNotes();
}

// The backup wins in two cases: it has play time and main has none, or both have the same Guid and
// the backup's date is strictly later. With main at 100 and the backup at 120 the backup is taken;
// at 120 and 120 main stays. With play time in both, a different Guid keeps main whatever the
// dates say.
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

const GameInfoStateData& LocalSaveLoad::ChooseLoaded(const Result& main, const Result& backup,
                                                     const Result& spare) {
    const GameInfoStateData& chosen = ChooseRecord(main.Data, backup.Data, spare.Data);
    const Result* results[] = {&main, &backup, &spare};
    const Result* winner = nullptr;
    for (const Result* r : results) {
        winner = &r->Data == &chosen ? r : winner;
    }
    if (winner == nullptr || winner->Repairs.empty()) {
        return chosen;
    }
    // A record that needed repair never wins over a clean one of the same game: its defaults would
    // replace real progress, and the backup would follow them at the next save.
    static const GameInfoStateData none{};
    auto clean = [&](const Result& r) -> const GameInfoStateData& {
        const bool usable = r.Status == LoadStatus::Loaded && r.Repairs.empty() &&
                            r.Data.SystemInfo.TotalPlayTime > 0 &&
                            r.Data.SystemInfo.Guid == chosen.SystemInfo.Guid;
        return usable ? r.Data : none;
    };
    const GameInfoStateData& cleanChosen = ChooseRecord(clean(main), clean(backup), clean(spare));
    return &cleanChosen == &none ? chosen : cleanChosen;
}

bool LocalSaveLoad::NeedsRepair(const Result& result, const GameInfoStateData& chosen) {
    return &result.Data == &chosen && !result.Repairs.empty();
}

// The winner of the first round takes the place of main in the second, so the spare must beat it
// by the same rules. The result refers to one of the arguments, which Load relies on when it
// compares addresses.
const GameInfoStateData& LocalSaveLoad::ChooseRecord(const GameInfoStateData& main,
                                                     const GameInfoStateData& backup,
                                                     const GameInfoStateData& spare) {
    const GameInfoStateData& chosen = Choose(main, backup) == ChosenSave::Main ? main : backup;
    return Choose(chosen, spare) == ChosenSave::Main ? chosen : spare;
}

// While WriterLoop runs a job, its messages collect in a local list and reach the log through
// WriteNotes; otherwise they are logged at once.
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
    return Header{true, data.SystemInfo.IsNew, data.SystemInfo.Guid, data.SystemInfo.DateSaved,
                  data.SystemInfo.TotalPlayTime};
}

// A missing file, or a record loaded without repairs, is returned at once. A repaired or
// unreadable file is also copied under a new name, while the original stays where it is until a
// later save replaces it.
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
        // The damaged data now exists only under its original name, so Write and WriteSpare check
        // this flag and leave that file alone.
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
    Result spare = ReadAndKeepAside(_spareSaveLoad, _spareProtected);
    _checked = true;
    _spareOnDisk = spare.Status != LoadStatus::Missing;
    _backupHeader = HeaderOf(backup.Data);
    const GameInfoStateData& chosen = ChooseLoaded(main, backup, spare);
    if (NeedsRepair(main, chosen) || NeedsRepair(backup, chosen) || NeedsRepair(spare, chosen)) {
        // No clean record of this game: the repaired one is played, but the backup keeps what it holds
        // until the repaired record has proven itself.
        _repairedHoldUntil = chosen.SystemInfo.TotalPlayTime + RepairedBackupHoldSeconds;
        Engine::Log::Warning("[Saving] No save file of this game reads cleanly; the repaired record is "
                             "loaded and the backup is not replaced before {} more seconds of play",
                             RepairedBackupHoldSeconds);
    } else if ((main.Status == LoadStatus::Loaded && !main.Repairs.empty()) ||
               (backup.Status == LoadStatus::Loaded && !backup.Repairs.empty())) {
        Engine::Log::Warning("[Saving] A save file needs repair; the record that reads cleanly is loaded");
    }
    if (&chosen == &backup.Data) {
        Engine::Log::Info("[Saving] Loaded the backup save");
    } else if (&chosen == &spare.Data) {
        Engine::Log::Info("[Saving] Loaded the spare save {}",
                          _spareSaveLoad.Source().GetPath(SpareFileName));
    }
    return SaveLoadDataConvertor::GetData(chosen);
}

void LocalSaveLoad::CheckFilesOnce() {
    if (_checked) {
        return;
    }
    // A save without a load in this process (a tool, a test) still never overwrites a bad file unseen.
    ReadAndKeepAside(_saveLoad, _mainProtected);
    Result backup = ReadAndKeepAside(_backupSaveLoad, _backupProtected);
    Result spare = ReadAndKeepAside(_spareSaveLoad, _spareProtected);
    _spareOnDisk = spare.Status != LoadStatus::Missing;
    _backupHeader = HeaderOf(backup.Data);
    _checked = true;
}

std::size_t LocalSaveLoad::RemoveStaleTemporaryFiles() {
    // RemoveTemporaryFiles would also delete the temporary file of a write in progress, so the
    // queue has to be empty first.
    Flush();
    // Every temporary file of this store's names: the save files and the copies kept aside.
    const auto removed = _saveLoad.Source().RemoveTemporaryFiles("saved.data");
    if (!removed.empty()) {
        Engine::Log::Info("[Saving] Removed {} temporary file(s) of interrupted writes from {}",
                          removed.size(), _saveLoad.Source().Folder());
    }
    return removed.size();
}

// A backup of game A dated 200 is kept when game B saves a record dated 150 and replaced when B's
// is dated 200 or later, unless B's is still marked new. A's own record replaces it at any date.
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

std::string LocalSaveLoad::WriteSpare(const Job& job) {
    if (_spareProtected) {
        return "the spare save file cannot be read and could not be kept aside";
    }
    try {
        _spareSaveLoad.SaveText(job.Text);
        _spareOnDisk = true;
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void LocalSaveLoad::DropSpare() {
    // Both files hold the newest record again: the stand-in is stale and would only confuse a load.
    if (_spareOnDisk && !_spareProtected) {
        _spareSaveLoad.Source().Remove(SpareFileName);
        _spareOnDisk = false;
    }
}

void LocalSaveLoad::Write(const Job& job) {
    CheckFilesOnce();
    const auto& files = _saveLoad.Source();
    std::string mainError;
    if (_mainProtected) {
        mainError = "it cannot be read and could not be kept aside, so it is not overwritten";
    } else {
        try {
            _saveLoad.SaveText(job.Text);
        } catch (const std::exception& e) {
            mainError = e.what();
        }
    }
    // The backup follows (another game's newer backup is kept: that is a choice, not a fault).
    std::string backupError;
    bool backupHolds = false;
    if (_backupProtected) {
        backupError = "it cannot be read and could not be kept aside, so it is not overwritten";
    } else if (!ShouldRefreshBackup(job.Record)) {
        backupHolds = mainError.empty();
    } else if (_repairedHoldUntil > 0 && job.Record.PlayTime < _repairedHoldUntil) {
        backupHolds = mainError.empty(); // the repaired record has not proven itself yet
    } else {
        if (_repairedHoldUntil > 0) {
            _repairedHoldUntil = 0;
            Note(Engine::Log::Level::Info,
                 "[Saving] The repaired record has been played long enough; the backup follows it again");
        }
        try {
            _backupSaveLoad.SaveText(job.Text);
            _backupHeader = job.Record;
            backupHolds = true;
        } catch (const std::exception& e) {
            backupError = e.what();
        }
    }
    if (mainError.empty() && backupHolds) {
        DropSpare();
        if (_mainOutOfUse || _backupOutOfUse) {
            Note(Engine::Log::Level::Info, "[Saving] Both save files take the saves again");
            _mainOutOfUse = _backupOutOfUse = false;
        }
        return;
    }
    // One file is out of use: the spare stands in for it, so the record is still on disk twice.
    const std::string spareError = WriteSpare(job);
    const bool saved = mainError.empty() || backupHolds || spareError.empty();
    if (!saved) {
        throw std::runtime_error(
            fmt::format("no save file could be written (main: {}; backup: {}; spare: {})", mainError,
                        backupError.empty() ? "kept" : backupError, spareError));
    }
    const std::string where =
        spareError.empty() ? files.GetPath(SpareFileName) : std::string("no other file");
    if (!mainError.empty() && !_mainOutOfUse) {
        _mainOutOfUse = true;
        Note(Engine::Log::Level::Warning,
             fmt::format(
                 "[Saving] The main save file {} cannot be written ({}); the game is saved to {} and {} "
                 "instead",
                 files.GetPath(FileName), mainError,
                 backupHolds ? files.GetPath(BackupFileName) : std::string("no backup"), where));
    }
    if (mainError.empty() && !backupError.empty() && !_backupOutOfUse) {
        _backupOutOfUse = true;
        Note(Engine::Log::Level::Warning,
             fmt::format(
                 "[Saving] The backup save file {} cannot be written ({}); the game is saved to {} and {}",
                 files.GetPath(BackupFileName), backupError, files.GetPath(FileName), where));
    }
}

std::string LocalSaveLoad::EncryptReadable(const GameInfoStateData& data) {
    const std::string json = Vorn::Saving::ToJsonText(data);
    // The game never writes what its own reader refuses: the next start would lose the game.
    if (json.size() > Vorn::Saving::MaxRecordTextBytes) {
        throw std::runtime_error(fmt::format("the record is {} bytes, more than the {} a save may hold; "
                                             "the previous save files are kept",
                                             json.size(), Vorn::Saving::MaxRecordTextBytes));
    }
    std::string text = Vorn::Saving::AesEncryption::Encrypt(json);
    if (text.size() > Vorn::Saving::FileSaveLoad::MaxFileBytes) {
        throw std::runtime_error(fmt::format("the save file would be {} bytes, more than the {} a save "
                                             "file may hold; the previous save files are kept",
                                             text.size(), Vorn::Saving::FileSaveLoad::MaxFileBytes));
    }
    return text;
}

void LocalSaveLoad::Save(const GameInfoStateData& data) {
    // One encryption serves both files.
    const Job job{EncryptReadable(data), HeaderOf(data)};
    Flush();
    Write(job);
}

void LocalSaveLoad::Queue(const GameInfoStateData& data) {
    Job job{EncryptReadable(data), HeaderOf(data)}; // raises before anything is queued
    {
        std::unique_lock lock(_mutex);
        _pending = std::move(job); // only the newest state matters
        if (!_writer.joinable()) {
            try {
                _writer = std::thread([this] { WriterLoop(); });
            } catch (const std::system_error&) {
                WritePending(lock); // no thread to be had (a web build): write it here
                return;
            }
        }
    }
    _wake.notify_one();
}

void LocalSaveLoad::Flush() {
    {
        std::unique_lock lock(_mutex);
        // Both conditions are needed: the writer empties _pending before it starts on the files,
        // and only _busy covers that time.
        _idle.wait(lock, [this] { return !_pending && !_busy; });
    }
    WriteNotes();
}

// Hands over an outcome once; nullopt means that no queued write has finished since the last call.
// An empty Error in it means success, and a later write replaces an outcome not yet taken.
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
        WritePending(lock);
    }
}

void LocalSaveLoad::WritePending(std::unique_lock<std::mutex>& lock) {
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
    _notes.insert(_notes.end(), std::make_move_iterator(notes.begin()), std::make_move_iterator(notes.end()));
    _busy = false;
    if (!_pending) {
        _idle.notify_all();
    }
}

std::future<GameInfoStateData> LocalSaveLoad::LoadAsync() {
    return std::async(std::launch::async, [this] { return Load(); });
}

std::future<void> LocalSaveLoad::SaveAsync(const GameInfoStateData& data) {
    Flush(); // never two writes of the same file at once
    return _saveLoad.SaveAsync(data);
}

// Replaces main with `data` and puts the previous main's text into the backup. Throws before any
// save file is replaced when main or backup is protected.
void LocalSaveLoad::Import(const GameInfoStateData& data) {
    Flush();
    CheckFilesOnce();
    if (_mainProtected || _backupProtected) {
        throw std::runtime_error("An unreadable save file could not be kept aside");
    }
    // A copy, as its date may be raised below. With the kept record at 900, the imported one at
    // 700 and the clock at 850, the date becomes 901, so the kept record, by then the backup, no
    // longer counts as newer.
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
            // The backup comes first: if this write throws, main still holds the previous game.
            // The old text goes over as it was read, without a second encryption.
            _backupSaveLoad.SaveText(*previousText);
            _backupHeader = HeaderOf(previous.Data);
        }
    }
    _saveLoad.SaveText(text);
    DropSpare(); // a stand-in of the replaced game must not win the next load
}

} // namespace Game::Core::Saving
