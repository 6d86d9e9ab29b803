#pragma once

#include "framework/Events/Event.h"

namespace Vorn::Delegates {

// A change reported with the number before and after it: (last, current).
using ValueChanged = Vorn::Event<double, double>;
using ValueChangedSink = Vorn::Sink<double, double>;

} // namespace Vorn::Delegates
