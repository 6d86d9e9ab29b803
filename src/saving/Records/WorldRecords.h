#pragma once
// Save records of the game world: its clock, currencies, rooms, prison and missions.
// Plain value structs; lists are std::vector (an absent list is an empty one).
// JSON form in saving/Json/SaveJson.h, never here.
//
// Index (grep "\[SECTION\]"):
//   Rooms: services
//   Rooms: bonus content
//   Rooms
//   Prison
//   Missions
//   Daily missions (not part of the save tree)
//   Fillables (not part of the save tree)
//   World

#include "framework/Formatting/ScientificNotationData.h"
#include "framework/Timers/TimerData.h"
#include "saving/Records/ImprovedRecords.h"

#include <cstdint>
#include <vector>

// [SECTION] Rooms: services
namespace Game::Core::World::Rooms::Service::Data {

struct ServicePointStateData {
    std::int32_t Id = 0; // the point's number within its room, from 1 over all places
    std::int32_t VisitorCount = 0;
    Vorn::Time::Timer::ProgressTimerData Timer;

    friend bool operator==(const ServicePointStateData&, const ServicePointStateData&) = default;
};

struct ServiceStateData {
    std::vector<Game::Improved::Data::ImprovedStateData> Places;
    std::vector<ServicePointStateData> Points;

    friend bool operator==(const ServiceStateData&, const ServiceStateData&) = default;
};

} // namespace Game::Core::World::Rooms::Service::Data

// [SECTION] Rooms: bonus content
namespace Game::Core::World::Rooms::BonusContent::Data {

struct BonusImprovedStateData {
    std::int32_t Id = 0;
    bool IsPurchased = false;

    friend bool operator==(const BonusImprovedStateData&, const BonusImprovedStateData&) = default;
};

struct BonusContentStateData {
    std::vector<BonusImprovedStateData> Content;

    friend bool operator==(const BonusContentStateData&, const BonusContentStateData&) = default;
};

} // namespace Game::Core::World::Rooms::BonusContent::Data

// [SECTION] Rooms
namespace Game::Core::World::Rooms::Data {

struct RoomContentStateData {
    std::int32_t VisitorCount = 0;
    std::vector<Game::Improved::Data::ImprovedStateData> Content;

    friend bool operator==(const RoomContentStateData&, const RoomContentStateData&) = default;
};

struct RoomStateData {
    std::int32_t Id = 0;
    Game::Improved::Data::ImprovedStateData Improvement; // level 0 = not bought
    Service::Data::ServiceStateData Service;
    RoomContentStateData Content;
    BonusContent::Data::BonusContentStateData BonusContent;
    Vorn::Time::Timer::TimerData OpenTimer; // building in progress

    friend bool operator==(const RoomStateData&, const RoomStateData&) = default;
};

struct RoomStateCollectionData {
    std::vector<RoomStateData> Content; // in the order of the room collection

    friend bool operator==(const RoomStateCollectionData&, const RoomStateCollectionData&) = default;
};

} // namespace Game::Core::World::Rooms::Data

// [SECTION] Prison
namespace Game::Core::World::Prisonable::Data {

struct PrisonBlockStateData {
    std::int32_t Id = 0;
    bool IsOpen = false;
    Vorn::Time::Timer::TimerData OpenTimer;

    friend bool operator==(const PrisonBlockStateData&, const PrisonBlockStateData&) = default;
};

struct PrisonSectorStateData {
    std::int32_t Id = 0;
    bool IsOpen = false;
    Vorn::Time::Timer::TimerData OpenTimer;
    std::int32_t VisitorCount = 0; // prisoners living in the sector
    std::vector<PrisonBlockStateData> Content;

    friend bool operator==(const PrisonSectorStateData&, const PrisonSectorStateData&) = default;
};

struct PrisonStateData {
    std::int32_t AdmissionVisitorCount = 0; // prisoners waiting in admission
    std::vector<PrisonSectorStateData> Content;

    friend bool operator==(const PrisonStateData&, const PrisonStateData&) = default;
};

} // namespace Game::Core::World::Prisonable::Data

// [SECTION] Missions
namespace Game::Core::World::Missions::Data {

struct MissionStateData {
    std::int32_t Id = 0;   // configuration id of the current mission, 0 when none
    double Progress = 0.0; // the goal's progress

    friend bool operator==(const MissionStateData&, const MissionStateData&) = default;
};

struct GeneralMissionGroupStateData {
    std::int32_t GroupId = 0;   // 1 to 4
    std::int32_t MissionId = 0; // 0 is read as 1; one past the last id when the group is finished
    MissionStateData Mission;

    friend bool operator==(const GeneralMissionGroupStateData&,
                           const GeneralMissionGroupStateData&) = default;
};

struct GeneralMissionStateCollectionData {
    std::vector<GeneralMissionGroupStateData> Groups;

    friend bool operator==(const GeneralMissionStateCollectionData&,
                           const GeneralMissionStateCollectionData&) = default;
};

struct MissionStateCollectionData {
    GeneralMissionStateCollectionData GeneralMissions;

    friend bool operator==(const MissionStateCollectionData&, const MissionStateCollectionData&) = default;
};

// [SECTION] Daily missions (not part of the save tree)
struct DailyMissionStateData {
    std::int32_t ConfigId = 0;
    bool IsCompleted = false;
    bool IsCollected = false;
    double Progress = 0.0;
    double TargetProgress = 0.0;

    friend bool operator==(const DailyMissionStateData&, const DailyMissionStateData&) = default;
};

struct DailyMissionStateCollectionData {
    std::int64_t LastUpdateDate = 0; // file time
    std::vector<DailyMissionStateData> Content;

    friend bool operator==(const DailyMissionStateCollectionData&,
                           const DailyMissionStateCollectionData&) = default;
};

} // namespace Game::Core::World::Missions::Data

// [SECTION] Fillables (not part of the save tree)
namespace Game::Core::World::Fillable::Data {

struct FillableStateData {
    std::int32_t Id = 0;
    std::int32_t Progress = 0;

    friend bool operator==(const FillableStateData&, const FillableStateData&) = default;
};

struct FillableStateCollectionData {
    std::vector<FillableStateData> Content;

    friend bool operator==(const FillableStateCollectionData&, const FillableStateCollectionData&) = default;
};

} // namespace Game::Core::World::Fillable::Data

// [SECTION] World
namespace Game::Core::World::Data {

struct WorldTimeStateData {
    std::int64_t Value = 0; // the in-game date and time as a file time

    friend bool operator==(const WorldTimeStateData&, const WorldTimeStateData&) = default;
};

struct GameCurrencyStateData {
    std::int32_t Gems = 0;
    Vorn::ScientificNotation::ScientificNotationData Money;
    Vorn::ScientificNotation::ScientificNotationData Reputation;

    friend bool operator==(const GameCurrencyStateData&, const GameCurrencyStateData&) = default;
};

struct BusinessStateData {
    Rooms::Data::RoomStateCollectionData Rooms;
    Prisonable::Data::PrisonStateData Prison;

    friend bool operator==(const BusinessStateData&, const BusinessStateData&) = default;
};

struct WorldStateData {
    WorldTimeStateData WorldTime;
    GameCurrencyStateData Currency;
    BusinessStateData Business;
    Missions::Data::MissionStateCollectionData Missions;

    friend bool operator==(const WorldStateData&, const WorldStateData&) = default;
};

} // namespace Game::Core::World::Data
