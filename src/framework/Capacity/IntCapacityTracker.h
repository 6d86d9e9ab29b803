#pragma once

#include "framework/Capacity/ICapacityTrackable.h"
#include "framework/Events/Event.h"

#include <cstdint>
#include <string>

namespace Vorn::Common::Capacity {

// A plain current/maximum pair of 32-bit numbers, changed by amounts; no clamping (the current
// value may pass the maximum or go below zero). Sums wrap. Built without firing.
class IntCapacityTracker : public ICapacityTrackable<std::int32_t> {
public:
    IntCapacityTracker(std::int32_t value, std::int32_t maxValue) : _value(value), _maxValue(maxValue) {}

    Vorn::Sink<std::int32_t>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<std::int32_t>& MaxValueChanged() override { return _maxValueChanged; }
    std::int32_t Value() const override { return _value; }
    std::int32_t MaxValue() const override { return _maxValue; }

    void ChangeValue(std::int32_t amount);
    void ChangeMaxValue(std::int32_t amount);
    // "current/max"
    std::string ToString() const override;

private:
    Vorn::Event<std::int32_t> _valueChanged;
    Vorn::Event<std::int32_t> _maxValueChanged;
    std::int32_t _value = 0;
    std::int32_t _maxValue = 0;
};

} // namespace Vorn::Common::Capacity
