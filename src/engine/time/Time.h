#pragma once
// Frame timing.
//
// Supports: scaled and unscaled frame time, time scale, scaled time since start, real time since start
// (the sum of the unscaled frame times the runtime was stepped with, so tests are exact), the fixed step,
// frame count, target frame rate (60 by default) and the vsync switch the platform reads.
// Does not support: a maximum frame time clamp (a headless run may step a whole game hour in one frame).
//
// Runtime::StepFrame writes these values; the rest of the code only reads them. Inside a fixed step
// DeltaTime() is the fixed step, as the fixed-step code expects.

#include <cstdint>

namespace Engine {

class Runtime;

class Time {
public:
    static double DeltaTime();         // seconds, scaled
    static double UnscaledDeltaTime(); // seconds
    static double TimeScale();
    static void SetTimeScale(double scale); // negative values are refused (logged) and leave it
    static double TimeSinceStartup();       // seconds, scaled
    static double RealtimeSinceStartup();   // seconds, unscaled
    static double FixedDeltaTime();         // seconds (0.02 by default)
    static void SetFixedDeltaTime(double seconds);
    static std::int64_t FrameCount();

    static int TargetFrameRate(); // frames per second; 60 by default, 0 or less: the platform's own pace
    static void SetTargetFrameRate(int fps);
    static bool VSync();
    static void SetVSync(bool on);

private:
    friend class Runtime;
    static void Reset();
    static void BeginFrame(double unscaledDeltaSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();
};

} // namespace Engine
