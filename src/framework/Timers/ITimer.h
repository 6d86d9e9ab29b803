#pragma once
// A countdown the game shows and shortens: TimeTimer (wall clock) and ProgressTimer (ticker time).

#include "framework/Events/Event.h"

namespace Vorn::Time::Timer {

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual Vorn::Sink<>& Started() = 0;
    virtual Vorn::Sink<>& Stopped() = 0;
    virtual Vorn::Sink<double>& Tick() = 0; // seconds left
    virtual bool IsActive() const = 0;
    virtual double LeftTime() const = 0; // seconds
    // The fraction still to run: 1 at the start, falling towards 0.
    virtual double GetProgress() const = 0;
    virtual void Stop() = 0;
    virtual void Reduce(double seconds) = 0;
};

} // namespace Vorn::Time::Timer
