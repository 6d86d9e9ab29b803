/*
 * Derives the task in force from the clock's time of day and announces it when it differs from the
 * previous one. Each schedule step starts again from the current time, so a jump of the clock
 * needs no catching up.
 */
#include "world_state/Schedule/ScheduleState.h"

#include "engine/log/Log.h"
#include "world_state/Shared/WorldTime.h"

namespace Game::Core::World::Schedule {

ScheduleState::ScheduleState(const Data::ScheduleConfig& config)
    : ScheduleState(config, WorldTime::Instance()) {}

ScheduleState::ScheduleState(const Data::ScheduleConfig& config, WorldTime* worldTime)
    : _config(config), _worldTime(worldTime) {
    if (_config.Tasks.empty()) {
        Engine::Log::Warning("ScheduleState: the schedule has no task; resting in the cell all day");
        _fallback.Tasks.push_back({1, "schedule.rest", 0, Data::ScheduleTaskType::RestInCell});
    }
    // Points into the caller's config or the object's own fallback. The config is held by
    // reference, so it must outlive this object, and its task list must not be changed.
    _tasks = _config.Tasks.empty() ? &_fallback.Tasks : &_config.Tasks;
    if (_worldTime != nullptr) {
        _minuteConnection = _worldTime->Step(WorldTime::MinuteStep::Schedule).Subscribe([this](int minute) {
            OnMinuteChanged(minute);
        });
    }
    Recompute();
}

ScheduleState::~ScheduleState() = default;

void ScheduleState::OnMinuteChanged(int) {
    Recompute();
}

void ScheduleState::Recompute() {
    const auto& tasks = *_tasks;
    double minutes = 0;
    if (_worldTime != nullptr) {
        const auto now = _worldTime->Value();
        minutes = now.Hour() * 60.0 + now.Minute() + now.Second() / 60.0;
    }
    const Data::ScheduleTaskConfig* chosen = &tasks.front();
    // Searching backwards relies on ascending start times. With starts 360, 720 and 1320, 13:30 is
    // minute 810 and picks 720; 05:00 is minute 300, matches nothing and keeps the first task.
    for (auto it = tasks.rbegin(); it != tasks.rend(); ++it) {
        if (it->StartTime <= minutes) {
            chosen = &*it;
            break;
        }
    }
    if (chosen == _taskConfig) {
        return;
    }
    _taskConfig = chosen;
    _changed.Invoke();
}

} // namespace Game::Core::World::Schedule
