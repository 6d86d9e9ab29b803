#pragma once
// The timed opening a room, a block and a sector share: Build() starts the wall-clock timer for the
// build time; when the timer stops the owner's finish handler runs once, and the owner opens.
//
// Supports: restoring from the saved timer (Restore: an open owner's timer is stopped; a build that
// ended while the game was closed finishes there and then; a running one resumes and finishes when it
// stops), a refused Build while open or building (logged with the owner's name, nothing changes), the
// timer for the windows' countdowns, and the timer's save record.
// Does not support: cancelling a build, or a second finish (the handler is unhooked before it runs).

#include "framework/Events/Event.h"
#include "framework/Timers/TimeTimer.h"

#include <functional>
#include <string>

namespace Game::Core::World {

class TimedOpening {
public:
    // owner: named in the log ("RoomState 102"); onFinished: what the owner does when its build ends.
    TimedOpening(const Vorn::Time::Timer::TimerData& record, std::string owner,
                 std::function<void()> onFinished);
    ~TimedOpening();
    TimedOpening(const TimedOpening&) = delete;
    TimedOpening& operator=(const TimedOpening&) = delete;

    // Once, when the owner knows whether it is open.
    void Restore(bool isOpen);
    // Starts a build of this many seconds; false (logged) when the owner is open or already building.
    bool Build(bool isOpen, double seconds);

    Vorn::Time::Timer::TimeTimer& Timer() { return _timer; }
    bool IsBuilding() const { return _timer.IsActive(); }
    Vorn::Time::Timer::TimerData GetData() const { return _timer.GetData(); }

private:
    void Finish();

    Vorn::Time::Timer::TimeTimer _timer;
    std::string _owner;
    std::function<void()> _onFinished;
    bool _wasBuilding = false; // the saved timer was running when the game closed
    Vorn::ScopedConnection _stopped;
};

} // namespace Game::Core::World
