#pragma once
// The daily task in force: the latest task that has started today (before the first task's start,
// the first task). Changes only on a world-minute change; fires Changed when the task changes.

#include "framework/Events/Event.h"
#include "world_state/Schedule/ScheduleConfig.h"

namespace Game::Core::World {
class WorldTime;
}

namespace Game::Core::World::Schedule {

class ScheduleState {
public:
    // Uses WorldTime::Instance(); without one the first task stays in force.
    explicit ScheduleState(const Data::ScheduleConfig& config);
    ScheduleState(const Data::ScheduleConfig& config, WorldTime* worldTime);
    ~ScheduleState();
    ScheduleState(const ScheduleState&) = delete;
    ScheduleState& operator=(const ScheduleState&) = delete;

    Vorn::Sink<>& Changed() { return _changed; }
    const Data::ScheduleConfig& Config() const { return _config; }
    // Never null: the loader guarantees at least one task.
    const Data::ScheduleTaskConfig* TaskConfig() const { return _taskConfig; }

private:
    void OnMinuteChanged(int minute);
    void Recompute();

    Vorn::Event<> _changed;
    const Data::ScheduleConfig& _config;
    Data::ScheduleConfig _fallback; // used when the given config has no task
    const std::vector<Data::ScheduleTaskConfig>* _tasks = nullptr;
    const Data::ScheduleTaskConfig* _taskConfig = nullptr;
    WorldTime* _worldTime = nullptr;
    // Scoped: the world clock may be gone before the schedule (one made on WorldTime::Instance()).
    Vorn::ScopedConnection _minuteConnection;
};

} // namespace Game::Core::World::Schedule
