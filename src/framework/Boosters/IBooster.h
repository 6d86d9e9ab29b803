#pragma once

#include "framework/Common/IActivatable.h"
#include "framework/Values/IValue.h"

#include <cstdint>

namespace Vorn::Boosters::Common {

// A switchable observable number. (C++ cannot overload a class name on arity, so the generic
// form is IBoosterOf<T> and IBooster is its double form.)
template <class T>
class IBoosterOf : public Vorn::Common::IActivatable, public Vorn::Common::Values::IValue<T> {};

using IBooster = IBoosterOf<double>;

} // namespace Vorn::Boosters::Common
