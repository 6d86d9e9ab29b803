#include "startup/Core/TotalPlayTime.h"

#include "engine/time/Time.h"

#include <cmath>

namespace Game::Core {

std::int64_t TotalPlayTime::GetTime() {
    const double now = Engine::Time::RealtimeSinceStartup();
    double elapsed = now - _lastUpdateTime + _carriedFraction;
    _lastUpdateTime = now;
    if (!(elapsed > 0.0)) {
        // A clock reset (a new runtime in the same process) must not take play time away.
        _carriedFraction = 0.0;
        return _time;
    }
    const double whole = std::trunc(elapsed);
    _carriedFraction = elapsed - whole;
    _time += static_cast<std::int64_t>(whole);
    return _time;
}

} // namespace Game::Core
