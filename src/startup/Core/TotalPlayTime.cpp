#include "startup/Core/TotalPlayTime.h"

#include "engine/time/Time.h"

#include <cmath>
#include <limits>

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
    // A damaged record may hold a count near the top; it stays there instead of wrapping.
    constexpr auto Max = std::numeric_limits<std::int64_t>::max();
    const auto add = whole >= 9.0e18 ? Max : static_cast<std::int64_t>(whole);
    _time = _time > Max - add ? Max : _time + add;
    return _time;
}

} // namespace Game::Core
