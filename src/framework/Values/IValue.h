#pragma once

#include "framework/Events/Event.h"

namespace Vorn::Common::Values {

// An observable value: holds one value and fires ValueChanged(new value) when it is set.
template <class T> class IValue {
public:
    virtual ~IValue() = default;
    virtual Vorn::Sink<T>& ValueChanged() = 0;
    virtual T Value() const = 0;
};

} // namespace Vorn::Common::Values
