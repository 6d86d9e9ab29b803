// Frame timing values, written by the runtime once per frame. See Time.h.

#include "engine/time/Time.h"

#include "engine/log/Log.h"
#include "engine/routines/Routine.h"

namespace Engine {

namespace {
// The initial values are also what Reset restores, so a new field needs a sensible default here.
struct TimeState {
    double DeltaTime = 0.0;
    double UnscaledDeltaTime = 0.0;
    double FrameDeltaTime = 0.0; // the scaled frame time, restored after each fixed step
    double TimeScale = 1.0;
    double TimeSinceStartup = 0.0;
    double RealtimeSinceStartup = 0.0;
    double FixedDeltaTime = 0.02;
    std::int64_t FrameCount = 0;
    int TargetFrameRate = 60;
    bool VSync = true;
};
TimeState g_time;
} // namespace

double Time::DeltaTime() {
    return g_time.DeltaTime;
}
double Time::UnscaledDeltaTime() {
    return g_time.UnscaledDeltaTime;
}
double Time::TimeScale() {
    return g_time.TimeScale;
}
void Time::SetTimeScale(double scale) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale >= 0.0)) {
        Log::Warning("[Time] Time scale {} refused; it must be zero or more", scale);
        return;
    }
    // Takes effect at the next BeginFrame; the current DeltaTime is already computed.
    g_time.TimeScale = scale;
}
double Time::TimeSinceStartup() {
    return g_time.TimeSinceStartup;
}
double Time::RealtimeSinceStartup() {
    return g_time.RealtimeSinceStartup;
}
double Time::FixedDeltaTime() {
    return g_time.FixedDeltaTime;
}
void Time::SetFixedDeltaTime(double seconds) {
    // The negated form also stops NaN, as in SetTimeScale.
    if (!(seconds > 0.0)) {
        Log::Warning("[Time] Fixed step {} refused; it must be more than zero", seconds);
        return;
    }
    g_time.FixedDeltaTime = seconds;
}
std::int64_t Time::FrameCount() {
    return g_time.FrameCount;
}
int Time::TargetFrameRate() {
    return g_time.TargetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    g_time.TargetFrameRate = fps;
}
bool Time::VSync() {
    return g_time.VSync;
}
void Time::SetVSync(bool on) {
    g_time.VSync = on;
}

void Time::Reset() {
    g_time = TimeState{};
}

// Must run before any fixed step of the frame, as it stores the value EndFixedStep puts back. With
// 0.02 s at scale 0.5, DeltaTime and the scaled clock get 0.01 while the real clock gets 0.02.
void Time::BeginFrame(double unscaledDeltaSeconds) {
    g_time.UnscaledDeltaTime = unscaledDeltaSeconds;
    g_time.DeltaTime = unscaledDeltaSeconds * g_time.TimeScale;
    g_time.FrameDeltaTime = g_time.DeltaTime;
    g_time.TimeSinceStartup += g_time.DeltaTime;
    g_time.RealtimeSinceStartup += unscaledDeltaSeconds;
    ++g_time.FrameCount;
}

// Swaps only DeltaTime; neither clock nor the frame count moves. Pair it with EndFixedStep, or
// later readers in the frame see the fixed step as frame time.
void Time::BeginFixedStep() {
    g_time.DeltaTime = g_time.FixedDeltaTime;
}
void Time::EndFixedStep() {
    g_time.DeltaTime = g_time.FrameDeltaTime;
}

namespace Detail {
double ScaledNow() {
    return Time::TimeSinceStartup();
}
double RealNow() {
    return Time::RealtimeSinceStartup();
}
std::int64_t FrameNow() {
    return Time::FrameCount();
}
} // namespace Detail

} // namespace Engine
