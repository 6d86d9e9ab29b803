// Routines: when each wait resumes, and that routines end with their object.

#include "engine/EngineTestSupport.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using namespace EngineTests;
using Engine::Routine;
using Engine::Runtime;

// Steps a small Runtime by hand in frames of 0.1 seconds and watches when coroutines resume and
// when their frames are freed. This component hosts the routines and notes its late phase in a
// journal, which gives the order of events within a frame. The routines report through references
// to locals of the test, so those locals are declared before the runtime and outlive it. Parameter
// tables cover the kinds of wait and the ways a routine can end.
class Host : public Engine::Behaviour {
public:
    explicit Host(Journal& journal) : _journal(journal) {}

protected:
    void LateUpdate() override { _journal.push_back("LateUpdate"); }

private:
    Journal& _journal;
};

// The coroutine frame stores the reference, not the number, so the caller's variable must live
// until the routine has ended.
Routine AfterSeconds(double seconds, std::int64_t& resumedAt) {
    co_await Engine::WaitForSeconds{seconds};
    resumedAt = Engine::Time::FrameCount();
}
Routine AfterRealSeconds(double seconds, std::int64_t& resumedAt) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    resumedAt = Engine::Time::FrameCount();
}
Routine AfterNextFrame(std::int64_t& resumedAt) {
    co_await Engine::NextFrame{};
    resumedAt = Engine::Time::FrameCount();
}
// The by-value shared_ptr lives in the coroutine frame and keeps the bool alive while the lambda
// polls it through a raw pointer.
Routine AfterUntil(std::shared_ptr<bool> flag, std::int64_t& resumedAt) {
    bool* raised = flag.get();
    co_await Engine::WaitUntil{[raised] { return *raised; }};
    resumedAt = Engine::Time::FrameCount();
}

struct WaitCase {
    const char* Name;
    double TimeScale;
    // Builds the routine inside the test, because it has to bind to that run's own resumedAt and
    // flag.
    std::function<Routine(std::int64_t&, std::shared_ptr<bool>)> Make;
    std::int64_t FlagAtFrame; // sets the WaitUntil flag before this frame; 0 never
    std::int64_t ExpectedFrame;
};
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.Name;
}

class Waits : public testing::TestWithParam<WaitCase> {};

TEST_P(Waits, ResumeInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    // The scale is static, so it is set back to 1 below, ahead of the checks, and does not slow
    // later tests.
    Engine::Time::SetTimeScale(c.TimeScale);
    Host& host = runtime.CreateObject("Host").AddComponent<Host>(journal);
    // Frames are counted from 1 here, so -1 can stand for "not resumed yet".
    std::int64_t resumedAt = -1;
    auto flag = std::make_shared<bool>(false);
    host.StartRoutine(c.Make(resumedAt, flag));
    // The limit of 40 is twice the longest expected wait, so a routine that never resumes fails
    // instead of hanging.
    for (std::int64_t frame = 1; frame <= 40 && resumedAt < 0; ++frame) {
        // Raised before the step, so the wait can see it in that same frame: FlagAtFrame 3 gives
        // ExpectedFrame 3.
        if (frame == c.FlagAtFrame) {
            *flag = true;
        }
        runtime.StepFrame(0.1);
    }
    Engine::Time::SetTimeScale(1.0);
    EXPECT_EQ(resumedAt, c.ExpectedFrame);
    EXPECT_EQ(runtime.RoutineCount(), 0u);
}

// At 0.1 seconds a frame, one second takes 10 frames. At half scale each frame adds 0.05 scaled
// seconds, so it takes 20, while the realtime wait stays at 10.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Waits,
    testing::Values(
        WaitCase{"OneSecondIsTenFramesOfATenth", 1.0, [](auto& at, auto) { return AfterSeconds(1.0, at); }, 0,
                 10},
        WaitCase{"HalfTimeScaleDoublesIt", 0.5, [](auto& at, auto) { return AfterSeconds(1.0, at); }, 0, 20},
        WaitCase{"RealtimeIgnoresTheScale", 0.5, [](auto& at, auto) { return AfterRealSeconds(1.0, at); }, 0,
                 10},
        WaitCase{"ZeroSecondsStillWaitsAFrame", 1.0, [](auto& at, auto) { return AfterSeconds(0.0, at); }, 0,
                 1},
        WaitCase{"NextFrame", 1.0, [](auto& at, auto) { return AfterNextFrame(at); }, 0, 1},
        WaitCase{"UntilTheConditionHolds", 1.0, [](auto& at, auto f) { return AfterUntil(f, at); }, 3, 3}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.Name); });

Routine EndOfFrameNote(Journal& journal) {
    journal.push_back("started");
    co_await Engine::EndOfFrame{};
    journal.push_back("end of frame");
}

TEST(Routines, StartRunsToTheFirstWaitAndEndOfFrameComesAfterTheLatePhase) {
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    Host& host = runtime.CreateObject("Host").AddComponent<Host>(journal);
    host.StartRoutine(EndOfFrameNote(journal));
    runtime.StepFrame(0.1);
    // The order shows that the routine's first stretch ran before LateUpdate and its second after
    // it.
    EXPECT_EQ(journal, (Journal{"started", "LateUpdate", "end of frame"}));
}

// Sets its flag when the coroutine frame is freed, so a test sees the routine ended.
struct FreedFlag {
    bool* Freed;
    ~FreedFlag() { *Freed = true; }
};

// Never finishes by itself, so the guard's destructor can run only when the suspended frame is
// destroyed from outside. One tick is counted at the start and one at each resume.
Routine Forever(bool& freed, int& ticks) {
    FreedFlag guard{&freed};
    while (true) {
        ++ticks;
        co_await Engine::NextFrame{};
    }
}

struct EndCase {
    const char* Name;
    std::function<void(Runtime&, Host&, Engine::RoutineId)> End;
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.Name;
}

class RoutineEnds : public testing::TestWithParam<EndCase> {};

TEST_P(RoutineEnds, TheFrameIsFreedAndNeverResumed) {
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    Host& host = runtime.CreateObject("Host").AddComponent<Host>(journal);
    bool freed = false;
    int ticks = 0;
    Engine::RoutineId id = host.StartRoutine(Forever(freed, ticks));
    runtime.StepFrame(0.1);
    // One tick from StartRoutine, which runs to the first wait at once, and one from the step.
    ASSERT_EQ(ticks, 2);
    GetParam().End(runtime, host, id);
    // Two more steps give a deferred ending time to happen and would show any further resume as a
    // third tick.
    runtime.StepFrame(0.1);
    runtime.StepFrame(0.1);
    EXPECT_TRUE(freed);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(runtime.RoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEnds,
    testing::Values(
        EndCase{"ObjectDestroyed", [](Runtime& r, Host& h, auto) { r.Destroy(h.GetGameObject()); }},
        EndCase{"ObjectDeactivated", [](Runtime&, Host& h, auto) { h.GetGameObject().SetActive(false); }},
        EndCase{"StoppedById", [](Runtime&, Host& h, Engine::RoutineId id) { h.StopRoutine(id); }},
        EndCase{"AllStopped", [](Runtime&, Host& h, auto) { h.StopAllRoutines(); }},
        EndCase{"SceneChanged",
                [](Runtime& r, Host&, auto) {
                    // The new scene is empty, so it is the switch itself that takes the host and
                    // its routine away.
                    r.Scenes().Register(1, "Game", [](Runtime&) {});
                    r.Scenes().LoadScene(1);
                }}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.Name); });

TEST(Routines, TheRuntimeFreesWhatIsLeftWhenItGoes) {
    bool freed = false;
    int ticks = 0;
    {
        // The journal and runtime end with this block, while freed and ticks lie outside it, so
        // the guard still has a valid bool to write to during teardown.
        Journal journal; // outlives the runtime, whose teardown still writes to it
        Runtime runtime;
        runtime.CreateObject("Host").AddComponent<Host>(journal).StartRoutine(Forever(freed, ticks));
    }
    EXPECT_TRUE(freed);
}

// The throw comes after a wait, so it surfaces inside a runtime step and not in StartRoutine.
Routine Faulty() {
    co_await Engine::NextFrame{};
    throw std::runtime_error("routine fault");
}

TEST(Routines, AnExceptionEndsOnlyThatRoutine) {
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    Engine::Log::Capture capture;
    Host& host = runtime.CreateObject("Host").AddComponent<Host>(journal);
    bool freed = false;
    int ticks = 0;
    // Started ahead of the healthy routine, so a fault that cut the pass short would cost the
    // other one its tick.
    host.StartRoutine(Faulty());
    host.StartRoutine(Forever(freed, ticks));
    runtime.StepFrame(0.1);
    runtime.StepFrame(0.1);
    // One tick at the start and one for each of the two steps, including the step in which the
    // other routine threw.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(runtime.RoutineCount(), 1u);
    EXPECT_TRUE(capture.Contains("routine fault"));
    EXPECT_TRUE(capture.Contains("'Host'"));
}

TEST(Routines, AnInactiveObjectRefusesToStartOne) {
    Journal journal; // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    Engine::Log::Capture capture;
    Host& host = runtime.CreateObject("Host").AddComponent<Host>(journal);
    host.GetGameObject().SetActive(false);
    bool freed = false;
    int ticks = 0;
    EXPECT_FALSE(host.StartRoutine(Forever(freed, ticks)));
    // A refused routine does not run even its first stretch. Its guard is therefore never built,
    // which is why freed is not checked here.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 1u);
}

} // namespace
