// Frame timing: scaled and unscaled time, fixed steps, what DeltaTime reads inside a fixed step.

#include "engine/EngineTestSupport.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

using Engine::Runtime;
using Engine::Time;

class FixedCounter : public Engine::Behaviour {
public:
    // Both fields keep their starting zeros until the first fixed step, so a frame sequence too
    // short for a step, or a scale of zero, leaves them untouched.
    int Steps = 0;
    double SeenDelta = 0.0;

protected:
    void FixedUpdate() override {
        ++Steps;
        // The delta is read inside the step because the test compares it with the fixed step
        // length, not with the length of the frame that triggered it.
        SeenDelta = Time::DeltaTime();
    }
};

struct FixedCase {
    double FrameSeconds;
    int Frames;
    double Scale;
    // Frames times frame length times scale, divided by the 0.02 s step: 4 frames of 0.05 s give
    // 0.2 s and so 10 steps.
    int ExpectedSteps;
};

class FixedSteps : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, FollowScaledTime) {
    const auto& c = GetParam();
    Runtime runtime;
    Time::SetTimeScale(c.Scale);
    auto& counter = runtime.CreateObject("C").AddComponent<FixedCounter>();
    for (int i = 0; i < c.Frames; ++i) {
        runtime.StepFrame(c.FrameSeconds);
    }
    // The scale belongs to the static Time interface, not to this runtime, so it is put back
    // before the checks.
    Time::SetTimeScale(1.0);
    EXPECT_EQ(counter.Steps, c.ExpectedSteps);
    // With scale 0.0 no step runs and SeenDelta is still 0.0, so there is nothing to compare.
    if (counter.Steps > 0) {
        EXPECT_DOUBLE_EQ(counter.SeenDelta, Time::FixedDeltaTime());
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, FixedSteps,
                         testing::Values(FixedCase{0.02, 10, 1.0, 10}, FixedCase{0.05, 4, 1.0, 10},
                                         FixedCase{1.0 / 60, 60, 1.0, 50}, FixedCase{0.02, 10, 0.5, 5},
                                         FixedCase{0.02, 10, 0.0, 0}, FixedCase{0.01, 3, 1.0, 1}));

TEST(FrameTime, ScaledAndUnscaledValues) {
    Runtime runtime;
    Time::SetTimeScale(2.0);
    runtime.StepFrame(0.1);
    runtime.StepFrame(0.1);
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.2);
    // Two frames of 0.1 s at scale 2 add up to 0.4 s of scaled time, while real time counts the
    // same frames as 0.2 s.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStartup(), 0.4);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.2);
    EXPECT_EQ(Time::FrameCount(), 2);
    Time::SetTimeScale(1.0);
}

TEST(FrameTime, DefaultsAndRefusals) {
    Runtime runtime;
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_TRUE(Time::VSync());
    Engine::Log::Capture capture;
    Time::SetTimeScale(-1.0);
    Time::SetFixedDeltaTime(0.0);
    runtime.StepFrame(-0.5);
    // The three refused calls leave scale and step as they were, the negative frame counts as a
    // delta of zero, and one warning per call makes three.
    EXPECT_DOUBLE_EQ(Time::TimeScale(), 1.0);
    EXPECT_DOUBLE_EQ(Time::FixedDeltaTime(), 0.02);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.0);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 3u);
}

} // namespace
