#pragma once

#include "framework/Events/Event.h"

#include <cstdint>

namespace Vorn::Common::Progress {

// Counts up to a target. Add clamps to 0..Target and fires Fulled(true) once on reaching it; only
// Reset clears the full state (firing Fulled(false)). A negative target is an error
// (std::invalid_argument) at the first Add, so also when built.
class IntProgress {
public:
    IntProgress(std::int32_t current, std::int32_t target);

    Vorn::Sink<bool>& Fulled() { return _fulled; }
    bool IsFull() const { return _isFull; }
    std::int32_t Current() const { return _current; }
    std::int32_t Target() const { return _target; }

    void Add(std::int32_t value);
    void Reset();

private:
    Vorn::Event<bool> _fulled;
    bool _isFull = false;
    std::int32_t _current = 0;
    std::int32_t _target = 0;
};

} // namespace Vorn::Common::Progress
