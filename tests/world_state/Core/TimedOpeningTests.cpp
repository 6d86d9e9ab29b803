// The timed opening rooms, blocks and sectors share: restored from the saved timer, built once,
// finished once.

#include "engine/log/Log.h"
#include "framework/Timers/TimerScene.h"
#include "world_state/Shared/TimedOpening.h"

#include <gtest/gtest.h>

namespace {

using Game::Core::World::TimedOpening;
using Vorn::Time::Timer::TimerData;

// Checks how a timed opening comes back from saved data, and when it accepts a new build. The
// scene's clock supplies the file times for the saved timers, and stepping the scene lets builds
// run out. A callback counts the finished builds in a shared member, which the table test sets
// back to 0 for each case.
class TimedOpenings : public TimerTesting::TimerScene {
protected:
    std::int64_t FileTimeIn(double seconds) {
        return Engine::Clock::ToFileTime(Clock.Now().AddSeconds(seconds));
    }
    // An active timer that began 10 seconds ago; a negative value puts its end in the past.
    TimerData Running(double endIn) { return {true, FileTimeIn(-10), FileTimeIn(endIn)}; }
    int finished = 0;
};

TEST_F(TimedOpenings, RestoreFromTheSavedTimer) {
    struct Case {
        const char* name;
        bool isOpen;
        bool saved; // a saved build, ending this many seconds from now:
        double endsIn;
        int finishedAtRestore; // the build ended while the game was closed
        bool building;
    };
    const Case cases[] = {
        {"never built", false, false, 0, 0, false},
        {"open: the timer is stopped", true, true, 30, 0, false},
        {"ended while closed", false, true, -1, 1, false},
        {"still running", false, true, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        TimedOpening opening(c.saved ? Running(c.endsIn) : TimerData{}, "Owner 1", [this] { ++finished; });
        opening.Restore(c.isOpen);
        EXPECT_EQ(finished, c.finishedAtRestore);
        EXPECT_EQ(opening.IsBuilding(), c.building);
        // The two steps carry the 5 second build past its end. The timer with 30 seconds to go
        // would still be active, so its inactive data shows that Restore stopped it.
        Step(6);
        Step(0.1);
        EXPECT_EQ(finished, c.finishedAtRestore + (c.building ? 1 : 0))
            << "a running build finishes once when it ends";
        EXPECT_FALSE(opening.GetData().IsActive);
    }
}

TEST_F(TimedOpenings, BuildsOnceAndRefusesWhileOpenOrBuilding) {
    Engine::Log::Capture log;
    TimedOpening opening(TimerData{}, "PrisonBlockState 2", [this] { ++finished; });
    opening.Restore(false);
    EXPECT_FALSE(opening.Build(true, 10));
    EXPECT_TRUE(log.Contains("PrisonBlockState 2: Build() called while open; ignored"));
    EXPECT_TRUE(opening.Build(false, 10));
    EXPECT_FALSE(opening.Build(false, 10));
    EXPECT_TRUE(log.Contains("PrisonBlockState 2: Build() called while building; ignored"));
    EXPECT_TRUE(opening.GetData().IsActive);
    // Twelve seconds outlast the 10 second build, and a count of 1 shows that the refused calls
    // started nothing of their own.
    for (int i = 0; i < 12; ++i) {
        Step(1);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(opening.IsBuilding());
}

} // namespace
