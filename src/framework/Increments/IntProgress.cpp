/*
 * Keeps a clamped counter and a full flag in step, raising an event only when the flag flips.
 */
#include "framework/Increments/IntProgress.h"

#include "framework/Common/IntegerArithmetic.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Vorn::Common::Progress {

IntProgress::IntProgress(std::int32_t current, std::int32_t target) : _current(current), _target(target) {
    // Adding nothing still clamps and checks the start values, so 12 of 10 starts as 10 and
    // already full.
    Add(0);
}

void IntProgress::Add(std::int32_t value) {
    // std::clamp needs its lower bound not to exceed the upper one.
    if (_target < 0) {
        throw std::invalid_argument("'0' cannot be greater than " + std::to_string(_target) + ".");
    }
    _current = std::clamp(Vorn::Common::Arithmetic::WrappingAdd(_current, value), 0, _target);
    if (_current == _target && !_isFull) {
        _isFull = true;
        _fulled.Invoke(true);
    }
}

void IntProgress::Reset() {
    _current = 0;
    if (_isFull) {
        _isFull = false;
        _fulled.Invoke(false);
    }
}

} // namespace Vorn::Common::Progress
