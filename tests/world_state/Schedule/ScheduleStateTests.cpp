// The daily task in force follows the world clock's minutes.
#include "engine/time/Clock.h"
#include "world_state/Schedule/ScheduleState.h"
#include "world_state/Shared/WorldTime.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Game::Core::World;
using Game::Core::World::Schedule::Data::ScheduleConfig;
using Game::Core::World::Schedule::Data::ScheduleTaskType;

namespace {

// Checks which daily task a schedule picks for a given time of day, and that it picks again as the
// world clock's minutes change. Each test builds a small task list and a clock at a chosen time,
// hands both to a schedule and reads the task in force. The last test destroys clock and schedule
// in both orders, as the schedule is given a plain pointer to the clock.
std::int64_t At(int h, int m) {
    return Engine::Clock::ToFileTime(
        Engine::DateTime::FromParts(2025, 3, 10, h, m, 0, 0, Engine::DateTimeKind::Local));
}

// Numbers the tasks from 1 in the order given. Starts are minutes after midnight, so 420 is 07:00
// and 480 is 08:00.
ScheduleConfig Tasks(std::vector<std::pair<int, ScheduleTaskType>> tasks) {
    ScheduleConfig config;
    int id = 1;
    for (auto [start, type] : tasks) {
        config.Tasks.push_back({id++, "", start, type});
    }
    return config;
}

TEST(ScheduleState, PicksTheLatestStartedTaskAndFiresOnceOnChange) {
    const auto config =
        Tasks({{0, ScheduleTaskType::Sleep}, {420, ScheduleTaskType::Dining}, {480, ScheduleTaskType::Walk}});
    // 07:59 is minute 479, one before the walk begins.
    WorldTime time(At(7, 59));
    Schedule::ScheduleState schedule(config, &time);
    EXPECT_EQ(schedule.TaskConfig()->TaskType, ScheduleTaskType::Dining);
    int changes = 0;
    auto connection = schedule.Changed().Subscribe([&] { ++changes; });
    // Reaches minute 480 exactly: a task is in force from its starting minute on.
    time.AddTime(60);
    EXPECT_EQ(schedule.TaskConfig()->TaskType, ScheduleTaskType::Walk);
    EXPECT_EQ(changes, 1);
    time.AddTime(60); // 08:01: same task, no event
    EXPECT_EQ(changes, 1);
}

TEST(ScheduleState, BeforeTheFirstTaskFallsBackToTheFirstTask) {
    const auto config = Tasks({{360, ScheduleTaskType::Shower}, {720, ScheduleTaskType::Walk}});
    // Minute 180 lies before both starts; the first task of the list is taken, not the last one
    // carried over from the day before.
    WorldTime time(At(3, 0));
    Schedule::ScheduleState schedule(config, &time);
    EXPECT_EQ(schedule.TaskConfig()->StartTime, 360);
}

TEST(ScheduleState, AScheduleWithoutTasksStillHasATask) {
    WorldTime time(At(12, 0));
    const ScheduleConfig empty;
    Schedule::ScheduleState schedule(empty, &time);
    ASSERT_NE(schedule.TaskConfig(), nullptr);
    EXPECT_EQ(schedule.TaskConfig()->TaskType, ScheduleTaskType::RestInCell);
}

// Either may go first: a schedule gone is not called by the clock, and a clock gone is not touched by
// the schedule as it goes.
TEST(ScheduleState, ScheduleAndClockGoInEitherOrder) {
    const auto config = Tasks({{0, ScheduleTaskType::Sleep}, {480, ScheduleTaskType::Walk}});
    for (bool clockFirst : {false, true}) {
        SCOPED_TRACE(clockFirst ? "clock first" : "schedule first");
        auto time = std::make_unique<WorldTime>(At(7, 59));
        auto schedule = std::make_unique<Schedule::ScheduleState>(config, time.get());
        if (clockFirst) {
            // The schedule still holds the pointer here, so its own destruction must cope with a
            // clock that is gone.
            time.reset();
            schedule.reset();
        } else {
            schedule.reset();
            // Goes to 08:00, where a schedule still subscribed would change its task.
            time->AddTime(60); // a minute change with nobody left to hear it
            EXPECT_EQ(time->Step(WorldTime::MinuteStep::Schedule).SubscriberCount(), 0u);
            time.reset();
        }
    }
}

} // namespace
