#pragma once
// Configuration of the daily schedule (loaded from "Game/Schedule/ScheduleConfig").

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Core::World::Schedule::Data {

enum class ScheduleTaskType : std::int32_t {
    NULL_ = 0,
    Sleep = 1,
    RestInCell = 2,
    Shower = 3,
    Walk = 4,
    Dining = 5
};

struct ScheduleTaskConfig {
    int Id = 0;
    std::string Name;
    int StartTime = 0; // minutes after midnight
    ScheduleTaskType TaskType = ScheduleTaskType::NULL_;
};

struct PrisonersReleaseConfig {
    int ReleaseTimeStart = 0; // minutes after midnight
    int ReleaseTimeEnd = 0;   // minutes after midnight
    int ReleaseInterval = 0;  // minutes
    int ReleasePrisonerCount = 0;
};

struct ScheduleConfig {
    PrisonersReleaseConfig PrisonersRelease;
    std::vector<ScheduleTaskConfig> Tasks; // ascending StartTime
};

} // namespace Game::Core::World::Schedule::Data
