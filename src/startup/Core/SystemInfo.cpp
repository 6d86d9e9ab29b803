/*
 * Unpacks the saved system record into live state and packs a fresh one.
 */
#include "startup/Core/SystemInfo.h"

#include "engine/time/Clock.h"

namespace Game::Core {

// Building _uniqueIdGenerator also resets the process-wide LastUniqueId, so no ids should be
// generated before this.
SystemInfo::SystemInfo(const Game::Core::Data::SystemInfoStateData& data)
    : _guid(data.Guid), _dateSaved(data.DateSaved), _isGameRated(data.IsGameRated), _fps(data.FPS),
      _uniqueIdGenerator(data.LastUniqueId), _totalPlayTime(data.TotalPlayTime) {}

Game::Core::Data::SystemInfoStateData SystemInfo::GetStateData() {
    Game::Core::Data::SystemInfoStateData data;
    data.BundleVersionCode = BundleVersionCode;
    data.IsNew = false;
    data.Guid = _guid;
    data.DateSaved = Engine::Clock::ToFileTime(Engine::Clock::Now());
    // GetTime adds the seconds since its last call; TotalPlayTime() would give a stale total.
    data.TotalPlayTime = _totalPlayTime.GetTime();
    data.IsGameRated = _isGameRated;
    data.FPS = _fps;
    data.LastUniqueId = Vorn::UniqueIdGenerator::LastUniqueId;
    return data;
}

} // namespace Game::Core
