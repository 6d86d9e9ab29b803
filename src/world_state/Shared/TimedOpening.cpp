/*
 * Turns the stop of a timer into one call of the owner's finish handler. Build and Restore hook up
 * the timer, and both the live stop and a build found expired on restoring end in Finish.
 */
#include "world_state/Shared/TimedOpening.h"

#include "engine/log/Log.h"

namespace Game::Core::World {

// The running flag comes from the record, not the timer, so Restore can recognise a build that was
// active when saved but is not now.
TimedOpening::TimedOpening(const Vorn::Time::Timer::TimerData& record, std::string owner,
                           std::function<void()> onFinished)
    : _timer(record), _owner(std::move(owner)), _onFinished(std::move(onFinished)),
      _wasBuilding(record.IsActive) {}

TimedOpening::~TimedOpening() {
    _stopped.Disconnect();
}

void TimedOpening::Restore(bool isOpen) {
    if (isOpen) {
        _timer.Stop();
    } else if (_wasBuilding && !_timer.IsActive()) {
        Finish(); // the build ended while the game was closed
    } else if (_timer.IsActive()) {
        _stopped = _timer.Stopped().Subscribe([this] { Finish(); });
    }
}

bool TimedOpening::Build(bool isOpen, double seconds) {
    if (isOpen || _timer.IsActive()) {
        Engine::Log::Warning("{}: Build() called while {}; ignored", _owner, isOpen ? "open" : "building");
        return false;
    }
    // Subscribed before the time is added, so no stop can come before the handler is in place.
    _stopped = _timer.Stopped().Subscribe([this] { Finish(); });
    _timer.Add(seconds);
    return true;
}

void TimedOpening::Finish() {
    _stopped.Disconnect();
    _onFinished();
}

} // namespace Game::Core::World
