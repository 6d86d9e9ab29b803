#pragma once
// Whole seconds of play, brought up to date from the engine's time since launch at each GetTime().
// The fraction of a second between two calls is carried over, so frequent snapshots never slow it.

#include <cstdint>

namespace Game::Core {

class TotalPlayTime {
public:
    explicit TotalPlayTime(std::int64_t time) : _time(time) {}

    std::int64_t Time() const { return _time; }
    void SetTime(std::int64_t time) { _time = time; }

    // Adds the whole seconds since the last call (the first call: since launch) and returns the total.
    std::int64_t GetTime();

private:
    std::int64_t _time = 0;        // seconds
    double _lastUpdateTime = 0.0;  // seconds since launch at the last call
    double _carriedFraction = 0.0; // seconds not yet counted
};

} // namespace Game::Core
