#pragma once

#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <string>

namespace Vorn::Common::Capacity {

// A current value and a maximum, each observable.
template <class T> class ICapacityTrackable : public Vorn::Common::Values::IValue<T> {
public:
    virtual Vorn::Sink<T>& MaxValueChanged() = 0;
    virtual T MaxValue() const = 0;
    // The text form the displays show: current + "/" + maximum.
    virtual std::string ToString() const = 0;
};

} // namespace Vorn::Common::Capacity
