#pragma once
// Identity and bookkeeping of the saved game: Guid, save date, play time, rating flag, id counter.

#include "saving/Records/SystemRecords.h"
#include "startup/Core/TotalPlayTime.h"
#include "startup/Core/UniqueIdGenerator.h"

#include <string>

namespace Game::Core {

class SystemInfo {
public:
    static constexpr std::int32_t BundleVersionCode = 1;

    explicit SystemInfo(const Game::Core::Data::SystemInfoStateData& data);

    const std::string& Guid() const { return _guid; }
    std::int64_t DateSaved() const { return _dateSaved; } // file time of the loaded record
    bool IsGameRated() const { return _isGameRated; }
    std::int32_t FPS() const { return _fps; }
    // Seconds, as last brought up to date (this does not update it).
    std::int64_t TotalPlayTime() const { return _totalPlayTime.Time(); }

    void OnGameRated() { _isGameRated = true; }

    // A record stamped with the current local time; brings the play time up to date.
    Game::Core::Data::SystemInfoStateData GetStateData();

private:
    std::string _guid;
    std::int64_t _dateSaved;
    bool _isGameRated;
    std::int32_t _fps;
    Vorn::UniqueIdGenerator _uniqueIdGenerator;
    Game::Core::TotalPlayTime _totalPlayTime;
};

} // namespace Game::Core
