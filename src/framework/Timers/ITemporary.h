#pragma once
// Something that runs on a timer (a service point, a manager's work), and the scene-object base of
// those that are behaviours.

#include "engine/core/Behaviour.h"
#include "framework/Timers/ITimer.h"

namespace Vorn::Time::Timer {

class ITemporary {
public:
    virtual ~ITemporary() = default;
    virtual ITimer& Timer() = 0;
};

class TemporaryBehaviour : public Engine::Behaviour, public ITemporary {};

} // namespace Vorn::Time::Timer
