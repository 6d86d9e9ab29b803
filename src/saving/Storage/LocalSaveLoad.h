#pragma once
// The game's save store: a main and a backup file, the rule that chooses between them at load, and the
// backup refresh at each save.
//
// Supports: load (main, backup, the choice, the starting record for a new game), save (main written
// atomically, then the backup refreshed with the same record when it belongs to the same game, is
// marked new, is missing or unreadable, or is older), import of a record as the new main save with
// the previous main kept as the backup; a file that exists but cannot be read, decrypted or parsed is
// logged and copied aside ("<name>.unreadable-<date>") before anything may overwrite it.
// Does not support: more than one process on the same folder at a time.

#include "saving/Records/GameInfoStateData.h"
#include "saving/Storage/LocalSaveLoadT.h"

#include <future>
#include <string>

namespace Game::Core::Saving {

enum class ChosenSave { Main, Backup };

class LocalSaveLoad {
public:
    static constexpr const char* _fileName = "saved.data.vorn";
    static constexpr const char* _backupFileName = "saved.data_backup.vorn";

    explicit LocalSaveLoad(const std::string& pathApplication);

    // The load rule between two records (the all-zero record stands for a missing or bad file).
    static ChosenSave Choose(const Game::Core::Data::GameInfoStateData& main,
                             const Game::Core::Data::GameInfoStateData& backup);

    Game::Core::Data::GameInfoStateData Load();
    // Raises std::runtime_error when the main file cannot be written; a failed backup refresh is only
    // logged (the main file already holds the record) and tried again at the next save.
    void Save(const Game::Core::Data::GameInfoStateData& data);

    std::future<Game::Core::Data::GameInfoStateData> LoadAsync();
    std::future<void> SaveAsync(const Game::Core::Data::GameInfoStateData& data);

    // Makes `data` the main save; the previous main file becomes the backup. Raises on failure,
    // before any file is changed when it can tell.
    void Import(const Game::Core::Data::GameInfoStateData& data);

    const Vorn::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>& Main() const { return _saveLoad; }
    const Vorn::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>& Backup() const {
        return _backupSaveLoad;
    }

private:
    struct Header {
        bool Known = false;
        bool IsNew = false;
        std::string Guid;
        std::int64_t DateSaved = 0;
    };

    using Store = Vorn::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>;
    using Result = Vorn::Saving::LoadResult<Game::Core::Data::GameInfoStateData>;

    Result ReadAndKeepAside(const Store& store, bool& protectedFlag);
    void CheckFilesOnce();
    bool ShouldRefreshBackup(const Game::Core::Data::GameInfoStateData& data) const;
    static Header HeaderOf(const Game::Core::Data::GameInfoStateData& data);

    Store _saveLoad;
    Store _backupSaveLoad;
    bool _checked = false;
    // An unreadable file that could not be copied aside is never overwritten.
    bool _mainProtected = false;
    bool _backupProtected = false;
    Header _backupHeader;
};

} // namespace Game::Core::Saving
