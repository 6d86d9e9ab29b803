#pragma once
// Save records of the game's bookkeeping beside the world: identity, play time, tutorial, offline bonuses.
// Plain value structs; their JSON form lives in saving/Json/SaveJson.h, never here.

#include <cstdint>
#include <string>

namespace Game::Core::Data {

struct SystemInfoStateData {
    std::int32_t BundleVersionCode = 0; // always 1 when written
    bool IsNew = false;                 // true only in the starting record of a new game
    std::string Guid;                   // 36-character hyphenated lower-case text
    std::int64_t DateSaved = 0;         // file time of the moment the record was taken
    std::int64_t TotalPlayTime = 0;     // whole seconds of play
    bool IsGameRated = false;
    std::int32_t FPS = 0;          // carried through unchanged
    std::int32_t LastUniqueId = 0; // 0 is read as 1

    friend bool operator==(const SystemInfoStateData&, const SystemInfoStateData&) = default;
};

struct TutorialInfoStateData {
    bool IsTutorialCompleted = false;

    friend bool operator==(const TutorialInfoStateData&, const TutorialInfoStateData&) = default;
};

struct OfflineEarningsStateData {
    double Multiplier = 0.0; // bonus part of the offline-earnings multiplier
    std::int32_t Time = 0;   // bonus seconds added to the offline-earnings time limit

    friend bool operator==(const OfflineEarningsStateData&, const OfflineEarningsStateData&) = default;
};

} // namespace Game::Core::Data
