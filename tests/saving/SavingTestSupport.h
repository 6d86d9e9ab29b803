#pragma once
// Temporary data folders and small record makers for the saving tests.

#include "saving/Records/GameInfoStateData.h"
#include "saving/Storage/AesEncryption.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace SavingTests {

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "iw-saving-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
    // Names in the folder that start with `prefix`, sorted.
    std::vector<std::string> Names(const std::string& prefix = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string _path;
};

// A record of a game with play time, as a snapshot would write it.
inline Game::Core::Data::GameInfoStateData PlayedRecord(const std::string& guid, std::int64_t dateSaved,
                                                        std::int64_t playTime = 120, std::int32_t gems = 0) {
    Game::Core::Data::GameInfoStateData data;
    data.SystemInfo.BundleVersionCode = 1;
    data.SystemInfo.Guid = guid;
    data.SystemInfo.DateSaved = dateSaved;
    data.SystemInfo.TotalPlayTime = playTime;
    data.SystemInfo.LastUniqueId = 7;
    data.World.Currency.Gems = gems;
    return data;
}

// While alive, no file of this process may grow past `bytes`: a write beyond fails with EFBIG, as a
// full disk fails with ENOSPC (the signal the limit sends is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    void (*_handler)(int) = nullptr;
};

// Restores the default cipher settings when a test changed them.
struct CipherSettingsGuard {
    Vorn::Saving::SaveCipherSettings saved = Vorn::Saving::AesEncryption::Settings();
    ~CipherSettingsGuard() { Vorn::Saving::AesEncryption::SetSettings(saved); }
};

} // namespace SavingTests
