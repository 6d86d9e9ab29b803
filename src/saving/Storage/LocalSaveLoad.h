#pragma once
// The game's save store: a main and a backup file, the rule that chooses between them at load, and the
// backup refresh at each save.
//
// Supports: load (main, backup, the choice, the starting record for a new game), save (main written
// atomically, then the backup refreshed with the same record when it belongs to the same game, is
// marked new, is missing or unreadable, or is older), import of a record as the new main save with
// the previous main kept as the backup; a file that exists but cannot be read, decrypted or parsed is
// logged and copied aside ("<name>.unreadable-<date>") before anything may overwrite it. A record with
// values that cannot be read loads the rest (those values at their defaults, each logged with its
// path) and its file is copied aside the same way; such a record never wins over one of the same game
// that reads cleanly, and when it is loaded (no clean one exists) the backup keeps its file until the
// repaired record has RepairedBackupHoldSeconds more play. A record larger than the reader takes is
// refused before any file is written.
// When one of the two files cannot be used (unreadable and not copied aside, or its write fails), a
// spare file ("saved.data_spare.vorn") stands in for it, so the progress is still on disk twice; the
// load weighs the spare like the backup, and the spare is deleted once both files take a save again.
// Each such change is logged once.
// Autosaves are queued: the caller encrypts the record, and the store's one writer thread (started on
// the first queued save, joined after the pending work in the destructor) does the file work in the
// same order as a direct save. One pending slot: a newer text replaces one the writer has not taken
// yet. Flush() waits until the writer is idle; TakeOutcome() tells the caller how the latest finished
// queued write went. Load, Save and Import stay synchronous (they flush first).
// Does not support: more than one process on the same folder at a time; queueing from two threads.

#include "engine/log/Log.h"
#include "saving/Records/GameInfoStateData.h"
#include "saving/Storage/LocalSaveLoadT.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Game::Core::Saving {

enum class ChosenSave { Main, Backup };

class LocalSaveLoad {
public:
    static constexpr const char* FileName = "saved.data.vorn";
    static constexpr const char* BackupFileName = "saved.data_backup.vorn";
    static constexpr const char* SpareFileName = "saved.data_spare.vorn";

    // How a queued write went: empty Error when both files were written as a direct save would.
    struct WriteOutcome {
        std::string Error;
        bool Ok() const { return Error.empty(); }
    };

    explicit LocalSaveLoad(const std::string& pathApplication);
    ~LocalSaveLoad();
    LocalSaveLoad(const LocalSaveLoad&) = delete;
    LocalSaveLoad& operator=(const LocalSaveLoad&) = delete;

    // The load rule between two records (the all-zero record stands for a missing or bad file).
    static ChosenSave Choose(const Game::Core::Data::GameInfoStateData& main,
                             const Game::Core::Data::GameInfoStateData& backup);
    // The record a start loads: the rule between main and backup, then the spare against the winner.
    static const Game::Core::Data::GameInfoStateData&
    ChooseRecord(const Game::Core::Data::GameInfoStateData& main,
                 const Game::Core::Data::GameInfoStateData& backup,
                 const Game::Core::Data::GameInfoStateData& spare);

    // Play on a repaired record (no clean one of the game was on disk) before the backup follows it.
    static constexpr std::int64_t RepairedBackupHoldSeconds = 600;

    using Result = Vorn::Saving::LoadResult<Game::Core::Data::GameInfoStateData>;
    // ChooseRecord, except that a record that needed repair loses to a clean one of the same game.
    static const Game::Core::Data::GameInfoStateData& ChooseLoaded(const Result& main, const Result& backup,
                                                                   const Result& spare);

    Game::Core::Data::GameInfoStateData Load();
    // Raises std::runtime_error when the main file cannot be written; a failed backup refresh is only
    // logged (the main file already holds the record) and tried again at the next save.
    void Save(const Game::Core::Data::GameInfoStateData& data);
    // Encrypts `data` here and hands the text to the writer thread; returns at once.
    void Queue(const Game::Core::Data::GameInfoStateData& data);
    // Waits until nothing is pending and the writer is idle.
    void Flush();
    // The outcome of the latest queued write finished since the last call; none when there is none.
    std::optional<WriteOutcome> TakeOutcome();

    std::future<Game::Core::Data::GameInfoStateData> LoadAsync();
    std::future<void> SaveAsync(const Game::Core::Data::GameInfoStateData& data);

    // Makes `data` the main save; the previous main file becomes the backup. Raises on failure,
    // before any file is changed when it can tell.
    void Import(const Game::Core::Data::GameInfoStateData& data);

    const Vorn::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>& Main() const { return _saveLoad; }
    const Vorn::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>& Backup() const {
        return _backupSaveLoad;
    }
    const Vorn::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>& Spare() const {
        return _spareSaveLoad;
    }

    // Deletes the temporary files of writes that a kill interrupted (only while no other process
    // writes to the folder); returns how many.
    std::size_t RemoveStaleTemporaryFiles();

private:
    struct Header {
        bool Known = false;
        bool IsNew = false;
        std::string Guid;
        std::int64_t DateSaved = 0;
        std::int64_t PlayTime = 0;
    };

    using Store = Vorn::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>;

    struct Job {
        std::string Text;
        Header Record;
    };

    // The file work of one save (main, then the backup refresh, the spare for a file out of use);
    // raises when the record reached no file.
    void Write(const Job& job);
    // Writes the spare; the error text when it failed (empty when written).
    std::string WriteSpare(const Job& job);
    void DropSpare();
    void WriterLoop();
    // Writes the pending job with the lock released; returns with it held again.
    void WritePending(std::unique_lock<std::mutex>& lock);
    // Logs at once, or keeps the line for the caller's thread while the writer works.
    void Note(Engine::Log::Level level, std::string message);
    void WriteNotes();

    Result ReadAndKeepAside(const Store& store, bool& protectedFlag);
    static bool NeedsRepair(const Result& result, const Game::Core::Data::GameInfoStateData& chosen);
    void CheckFilesOnce();
    bool ShouldRefreshBackup(const Header& data) const;
    static Header HeaderOf(const Game::Core::Data::GameInfoStateData& data);
    // The file text of `data`; raises when the reader would refuse it (too large).
    static std::string EncryptReadable(const Game::Core::Data::GameInfoStateData& data);

    Store _saveLoad;
    Store _backupSaveLoad;
    Store _spareSaveLoad;
    bool _checked = false;
    // An unreadable file that could not be copied aside is never overwritten.
    bool _mainProtected = false;
    bool _backupProtected = false;
    bool _spareProtected = false;
    bool _spareOnDisk = false;
    // Logged once each: the main file out of use, the backup out of use.
    bool _mainOutOfUse = false;
    bool _backupOutOfUse = false;
    Header _backupHeader;
    // While above 0: the loaded record was repaired, and the backup keeps its file until a save with
    // this much play.
    std::int64_t _repairedHoldUntil = 0;

    // Guards the fields below; the file state above belongs to the writer while it is busy and to the
    // caller once Flush() returned.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::optional<Job> _pending;
    bool _busy = false;
    bool _stopping = false;
    std::optional<WriteOutcome> _outcome;
    std::vector<std::pair<Engine::Log::Level, std::string>> _notes;
    // Set by the writer while it works (its lines wait in _notes); null otherwise.
    std::vector<std::pair<Engine::Log::Level, std::string>>* _deferredNotes = nullptr;
    std::thread _writer;
};

} // namespace Game::Core::Saving
