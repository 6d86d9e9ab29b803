/*
 * Moves a save between a data folder and readable JSON. Export goes through PeekSave, which picks
 * one record from the main, backup and spare files, then writes it to a file or a string. Import
 * runs the other way: it loads the file, has ReadRecordText turn it into a record, and hands that
 * to the store. Failures come back as a line of text, with an empty string for success, and both
 * directions apply the same minimum play time.
 */
#include "saving/Storage/SaveTransfer.h"

#include "saving/Json/SaveJson.h"
#include "saving/Storage/AesEncryption.h"
#include "saving/Storage/DataFolderLock.h"
#include "saving/Storage/FileSaveLoad.h"
#include "saving/Storage/LocalSaveLoad.h"
#include "saving/Storage/StartingSavedData.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Game::Core::Saving {
namespace {

namespace fs = std::filesystem;
using Game::Core::Data::GameInfoStateData;
using Vorn::Saving::LoadStatus;

// A path as a folder and a plain file name, for FileSaveLoad.
std::pair<std::string, std::string> Split(const std::string& file) {
    // Made absolute first: a bare "save.json" has an empty parent path, while its absolute form
    // has the current folder as parent.
    const fs::path path = fs::absolute(fs::path(file));
    return {path.parent_path().string(), path.filename().string()};
}

// The records without which a text is no save, though the reader fills what is absent with defaults
// (so that older saves load): `{"hello": 1}` would read as a new game. Empty when they are there.
std::string MissingRecords(const std::string& text) {
    // The false turns exceptions off, so a failed parse gives a discarded value.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        return {}; // the record reader took it; its own checks stand
    }
    if (!root.is_object()) {
        return "not a saved game (a save is a JSON object)";
    }
    std::string missing;
    // Both names are checked before reporting: `{"hello": 1}` gives "it has no SystemInfo and
    // World record", and an object with only World names just SystemInfo.
    for (const char* name : {"SystemInfo", "World"}) {
        if (!root.contains(name)) {
            missing += (missing.empty() ? "" : " and ") + std::string(name);
        }
    }
    if (missing.empty()) {
        return {};
    }
    return "not a saved game: it has no " + missing + " record";
}

} // namespace

bool IsSaveFilePath(const std::string& folder, const std::string& file) {
    std::error_code ec;
    for (const char* name : {LocalSaveLoad::FileName, LocalSaveLoad::BackupFileName,
                             LocalSaveLoad::SpareFileName, DataFolderLock::FileName}) {
        const fs::path save = fs::path(folder) / name;
        // Catches another name for the same file, such as a link; this needs both files to exist.
        if (fs::exists(save, ec) && fs::exists(file, ec) && fs::equivalent(save, file, ec)) {
            return true;
        }
        // Comparing resolved paths also covers a save file that has not been written yet.
        if (fs::weakly_canonical(save, ec) == fs::weakly_canonical(fs::path(file), ec)) {
            return true;
        }
    }
    return false;
}

std::string PeekSave(const std::string& folder, GameInfoStateData& out) {
    LocalSaveLoad store(folder);
    const auto main = store.Main().TryLoad();
    const auto backup = store.Backup().TryLoad();
    const auto spare = store.Spare().TryLoad();
    const GameInfoStateData& chosen = LocalSaveLoad::ChooseLoaded(main, backup, spare);
    // A total of 0 or 1 second is refused and 2 passes, so a default record from three missing
    // files ends here too.
    if (chosen.SystemInfo.TotalPlayTime < SaveLoadDataConvertor::MinimumPlayTime) {
        std::string error = "no saved game in " + folder;
        if (main.Status == LoadStatus::Unreadable) {
            error += " (the main save cannot be read: " + main.Reason + ")";
        }
        return error;
    }
    // Written only on success; the caller's record is untouched when an error is returned.
    out = chosen;
    return {};
}

std::string ExportSave(const std::string& folder, const std::string& file, std::string& text) {
    GameInfoStateData record;
    if (std::string error = PeekSave(folder, record); !error.empty()) {
        return error;
    }
    std::string json = Vorn::Saving::ToReadableJsonText(record) + "\n";
    if (file.empty()) {
        text = std::move(json);
        return {};
    }
    if (IsSaveFilePath(folder, file)) {
        return "will not write over the save file " + file;
    }
    try {
        Vorn::Saving::WriteUserFile(file, json);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

std::string ReadRecordText(const std::string& text, GameInfoStateData& out,
                           std::vector<std::string>* repairs) {
    std::string reason;
    if (Vorn::Saving::FromJsonText(text, out, &reason, repairs)) {
        return MissingRecords(text);
    }
    // A save file copied out of a data folder holds cipher text; take that too.
    std::string trimmed = text;
    // An editor or a copy may add line ends: "abc\r\n" is tried as "abc".
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r')) {
        trimmed.pop_back();
    }
    if (auto plain = Vorn::Saving::AesEncryption::Decrypt(trimmed)) {
        std::string cipherReason;
        // The failed attempt to read the text as plain JSON may have listed repairs; only those of
        // the decrypted record should remain.
        if (repairs != nullptr) {
            repairs->clear();
        }
        if (Vorn::Saving::FromJsonText(*plain, out, &cipherReason, repairs)) {
            return MissingRecords(*plain);
        }
        return "not a save record: " + cipherReason;
    }
    // The text is neither form, so the reason given is the one from the plain JSON attempt.
    return "not a save record: " + reason;
}

std::string ImportSave(const std::string& folder, const std::string& file,
                       std::vector<std::string>* repairs) {
    std::optional<std::string> text;
    try {
        // Inside the try because resolving the path can throw as well as the load.
        const auto [parent, name] = Split(file);
        text = Vorn::Saving::FileSaveLoad(parent).Load(name);
    } catch (const std::exception& e) {
        return e.what();
    }
    if (!text) {
        return "no such file: " + file;
    }
    // Reading goes into a local record, so a refused file never reaches the data folder.
    GameInfoStateData record;
    if (std::string error = ReadRecordText(*text, record, repairs); !error.empty()) {
        return file + " is " + error;
    }
    if (record.SystemInfo.TotalPlayTime < SaveLoadDataConvertor::MinimumPlayTime) {
        return file + " has less than 2 seconds of play; a start would replace it with a new game";
    }
    try {
        LocalSaveLoad(folder).Import(record);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

} // namespace Game::Core::Saving
