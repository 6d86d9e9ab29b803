#pragma once

#include "framework/Events/Event.h"

namespace Vorn::Common {

// Something an amount can be added to; Added carries the amount added, not the total.
template <class T> class IAdditive {
public:
    virtual ~IAdditive() = default;
    virtual Vorn::Sink<T>& Added() = 0;
    virtual void Add(T value) = 0;
};

} // namespace Vorn::Common
